#pragma once

#include "dav/DavCommon.h"

#include <QHash>
#include <QStringList>
#include <exception>

namespace Brevant::Dav {

/// What has happened in a collection. An href is in at most one of the lists, once.
struct SyncChanges
{
    QStringList AddUpdateHrefs;
    QStringList DeletedHrefs;
    /// The entity tag given with each of `AddUpdateHrefs`, by `ResourcePath`; empty where the server gave none.
    QHash<QString, QString> ETags;
    /// To ask with the next time.
    QString SyncToken;
    /// Whether `AddUpdateHrefs` names every member, so that any other is gone.
    bool ListsAllMembers = false;
};

/// A member of a collection, not yet decoded, so that one that is unreadable spoils no other.
struct DavResource
{
    QString HRef;
    QString ETag;
    /// None when the server failed to deliver it: in passing, unless `RefusedStatus` says otherwise.
    std::optional<QString> Data;
    /// For a member that a multiget did not give, and that the server then refused for good to give on its own: the
    /// status of that refusal. There is no data then.
    std::optional<HttpStatusCode> RefusedStatus = {};
    /// For a member that the server failed to give on its own in passing: that failure.
    std::exception_ptr Failure = {};
};

/// What calendars and address books have in common: telling what has changed (RFC 6578), and fetching it.
class DavCollection
{
public:
    /// An empty token asks for all members.
    SyncChanges GetSyncChanges(const QString& syncToken) const;

protected:
    DavCollection(DavCommon common, QUrl url) : common_(std::move(common)), url_(std::move(url)) {}

    /// Asks for the collection's own properties, and fails with `complaint` unless it has the resource type.
    DavResponse ReadProperties(std::initializer_list<XName> properties, XName resourceType,
                               const char* complaint) const;
    static QStringList PrivilegesOf(const DavResponse& collection);

    /// Fetches members a hundred at a time. Some servers answer nothing at all, or "not found", for an href that they
    /// know in another form than the one sent: such a member is read on its own (GET). A lasting refusal of the GET
    /// (a 4xx but 401, 408 and 429; "not found" and "gone" too, as that is how some servers answer an href that they
    /// know only in their own form, while a member deleted since the listing is answered so as well) gives the member
    /// with `RefusedStatus`; a passing failure (no answer, 408, 429, 5xx) gives it without data, for the caller to ask
    /// again. A 401 throws.
    std::vector<DavResource> Multiget(XName report, const XElement& prop, XName data, const QStringList& hrefs) const;
    /// Reads each member on its own (GET), as `Multiget` reads one that its report passes over, with the same outcomes.
    std::vector<DavResource> GetEach(const QStringList& hrefs) const;
    /// The href under which to know a response's resource; none when that is the collection itself.
    std::optional<QString> MemberHRef(const DavResponse& response) const;
    /// Where to send a request about the member, in the one form in which hrefs are sent (`NormalisedHRef`).
    QUrl MemberUrl(const QString& href) const;

    DavCommon common_;
    QUrl url_;

private:
    Multistatus RequestSync(const QString& syncToken, bool& useLimits) const;
    DavResource Get(const QString& href) const;
};

} // namespace Brevant::Dav
