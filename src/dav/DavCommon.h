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

    /// Follows the account's address to the user's principal and on to that home set.
    Home FindHome(XName homeSet, bool withUserAddresses = false) const;
    /// Follows a principal already found at `start` to that home set.
    Home FindHome(XName homeSet, const QUrl& start, const QString& principal, bool withUserAddresses = false) const;
    /// The principal that `url` names; empty when it names none.
    QString GetCurrentUserPrincipal(const QUrl& url) const;
    /// The collections in a home that have the resource type, each with the properties asked for, and those whose type
    /// the server failed to give (`FailureFor`): they may be such collections too.
    std::vector<DavResponse> ListHome(const QUrl& home, XName resourceType,
                                      std::initializer_list<XName> properties) const;

private:
    QString Request(const QUrl& url, const char* method, Depth depth, const XElement& body) const;

    std::shared_ptr<DavConnection> connection_;
};

} // namespace Brevant::Dav
