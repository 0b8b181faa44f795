#pragma once

#include "dav/DavConnection.h"
#include "dav/Multistatus.h"

#include <QStringList>
#include <initializer_list>

namespace Brevant::Dav {

/// Whether a request is about a collection alone or about its members too.
enum class Depth { Depth0, Depth1 };

/// A `prop` element that asks for these properties.
XElement Prop(std::initializer_list<XName> properties);

/// The requests that calendars and address books share. Copies use the same connection, one thread at a time.
class DavCommon
{
public:
    /// Where a user's collections of one kind are.
    struct Home
    {
        /// Empty when the server names none.
        QString Principal;
        QUrl Url;
        /// The addresses by which the server knows the user among attendees (RFC 6638), those that are e-mail
        /// addresses only, without "mailto:". Empty unless asked for.
        QStringList UserAddresses;
    };

    explicit DavCommon(std::shared_ptr<DavConnection> connection) : connection_(std::move(connection)) {}

    CalendarWebResponse Request(DavRequest request) const { return connection_->Request(std::move(request)); }
    Multistatus Propfind(const QUrl& url, Depth depth, std::initializer_list<XName> properties) const;
    Multistatus Report(const QUrl& url, const XElement& body) const;

    /// The user's principal as an address names it.
    struct Principal
    {
        /// As the server gives it; empty when it names none.
        QString HRef;
        /// Where to ask for the user's homes: the principal resolved against the address that answered, or, when it
        /// names none, that address itself.
        QUrl Url;
    };

    /// Follows the account's address to the user's principal and on to that home set.
    Home FindHome(XName homeSet, bool withUserAddresses = false) const;
    /// Follows a principal already found to that home set.
    Home FindHome(XName homeSet, const Principal& principal, bool withUserAddresses = false) const;
    Principal GetCurrentUserPrincipal(const QUrl& url) const;
    /// The collections in a home that have the resource type, each with the properties asked for, and those whose type
    /// the server failed to give (`FailureFor`): they may be such collections too. Their relative hrefs resolve against
    /// the answer's `Url`.
    Multistatus ListHome(const QUrl& home, XName resourceType, std::initializer_list<XName> properties) const;

private:
    Multistatus Request(const QUrl& url, const char* method, Depth depth, const XElement& body) const;
    CalendarWebResponse Send(const QUrl& url, const char* method, Depth depth, const XElement& body) const;
    /// Knows the address that gave the answer, which may lie beyond redirects from `url`.
    static Multistatus Parsed(const CalendarWebResponse& response, const QUrl& url);

    std::shared_ptr<DavConnection> connection_;
};

} // namespace Brevant::Dav
