#include "dav/DavCollection.h"

#include "common/http/HttpException.h"
#include "common/logging/Logger.h"
#include "dav/CalDavNames.h"
#include "dav/DavException.h"

#include <QHash>
#include <QSet>

namespace Brevant::Dav {
namespace {

constexpr int kMaxFetchLimit = 100;
constexpr int kMaxPasses = 501;
constexpr qsizetype kBatchSize = 100;
constexpr auto kInsufficientStorage = HttpStatusCode(507);

QStringView WithoutTrailingSlashes(QStringView path)
{
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

/// The members met over the passes of one synchronisation; of several reports on one member the last counts.
class ChangeLog
{
public:
    void Note(const QString& href, bool isDeleted, const QString& entityTag)
    {
        const QString path = ResourcePath(href);
        if (!isDeleted_.contains(path))
            hrefs_ += href;
        isDeleted_[path] = isDeleted;
        entityTags_[path] = entityTag;
    }

    void CopyTo(SyncChanges& changes) const
    {
        for (const QString& href : hrefs_) {
            const QString path = ResourcePath(href);
            if (isDeleted_[path]) {
                changes.DeletedHrefs += href;
            } else {
                changes.AddUpdateHrefs += href;
                changes.ETags.insert(path, entityTags_[path]);
            }
        }
    }

private:
    QStringList hrefs_;
    QHash<QString, bool> isDeleted_;
    QHash<QString, QString> entityTags_;
};

} // namespace

SyncChanges DavCollection::GetSyncChanges(const QString& syncToken) const
{
    SyncChanges changes;
    changes.SyncToken = syncToken;
    ChangeLog log;
    bool useLimits = true;
    bool isTruncated = true;
    bool missedMember = false;
    for (int pass = 0; isTruncated && pass < kMaxPasses; ++pass) {
        const Multistatus answer = RequestSync(changes.SyncToken, useLimits);
        if (!answer.SyncToken)
            throw DavException("Missing sync-token in the server's answer");
        changes.SyncToken = *answer.SyncToken;

        isTruncated = false;
        for (const DavResponse& response : answer.Responses) {
            const auto& status = response.Status;
            if (status && status->IsInSufficientStorage())
                isTruncated = true;
            else if (const auto href = MemberHRef(response);
                     href && (!status || status->IsSucces() || status->IsNotFound()))
                log.Note(*href, status && status->IsNotFound(), response.Text(CalDavNames::Getetag));
            else if (href)
                missedMember = true;
        }
    }
    log.CopyTo(changes);
    changes.ListsAllMembers = syncToken.isEmpty() && !isTruncated && !missedMember;
    return changes;
}

Multistatus DavCollection::RequestSync(const QString& syncToken, bool& useLimits) const
{
    XElement body = Element(CalDavNames::SyncCollection,
                            {TextElement(CalDavNames::SyncToken, syncToken), TextElement(CalDavNames::SyncLevel, "1")});
    if (useLimits)
        body.Children.push_back(
            Element(CalDavNames::Limit, {TextElement(CalDavNames::Nresults, QString::number(kMaxFetchLimit))}));
    body.Children.push_back(Prop({CalDavNames::Getetag}));

    try {
        return common_.Report(url_, body);
    } catch (const DavAccountRequestException& error) {
        const bool isLimitRefused = error.HasHttpStatusCode(kInsufficientStorage) &&
                                    error.NamesCondition(CalDavNames::NumberOfMatchesWithinLimits);
        if (!useLimits || !isLimitRefused)
            throw;
    }
    useLimits = false;
    return RequestSync(syncToken, useLimits);
}

DavResponse DavCollection::ReadProperties(std::initializer_list<XName> properties, XName resourceType,
                                          const char* complaint) const
{
    std::optional<ResponseStatus> failure;
    for (DavResponse& response : common_.Propfind(url_, Depth::Depth0, properties).Responses) {
        if (response.HasResourceType(CalDavNames::Collection) && response.HasResourceType(resourceType))
            return std::move(response);
        failure = failure ? failure : response.FailureFor(CalDavNames::Resourcetype);
    }
    // A collection that the server fails to read is no proof that it is something else.
    if (failure)
        throw DavException("The server failed to read the collection: status " + QString::number(failure->StatusCode));
    throw DavException(complaint);
}

QStringList DavCollection::PrivilegesOf(const DavResponse& collection)
{
    QStringList names;
    if (const XElement* privileges = collection.Property(CalDavNames::SupportedPrivilegeSet)) {
        for (const XElement& privilege : privileges->Children) {
            if (privilege.Is(CalDavNames::Privilege) && !privilege.Children.empty())
                names += QString::fromStdString(privilege.Children.front().LocalName);
        }
    }
    return names;
}

std::vector<DavResource> DavCollection::Multiget(XName report, const XElement& prop, XName data,
                                                 const QStringList& hrefs) const
{
    std::vector<DavResource> resources;
    for (qsizetype first = 0; first < hrefs.size(); first += kBatchSize) {
        const QStringList batch = hrefs.mid(first, kBatchSize);
        XElement body = Element(report, {prop});
        for (const QString& href : batch)
            body.Children.push_back(TextElement(CalDavNames::Href, NormalisedHRef(href)));

        // A member that the listing has just named and whose data the multiget does not give, as when it calls it not
        // found or refuses it, is read on its own too: some servers answer so for an href in another form than their
        // own, and cut that href short in the answer. What the GET answers then tells a refusal from a passing failure.
        QSet<QString> answered;
        for (const DavResponse& response : common_.Report(url_, body).Responses) {
            const auto href = MemberHRef(response);
            const XElement* content = response.Property(data);
            if (!href || !content)
                continue;
            answered += ResourcePath(*href);
            resources.push_back({*href, response.Text(CalDavNames::Getetag), content->Text});
        }
        for (const QString& href : batch) {
            if (const QString path = ResourcePath(href); !answered.contains(path)) {
                answered += path;
                resources.push_back(Get(href));
            }
        }
    }
    return resources;
}

std::vector<DavResource> DavCollection::GetEach(const QStringList& hrefs) const
{
    std::vector<DavResource> resources;
    for (const QString& href : hrefs)
        resources.push_back(Get(href));
    return resources;
}

DavResource DavCollection::Get(const QString& href) const
{
    using enum HttpStatusCode;
    try {
        const CalendarWebResponse answer = common_.Request({MemberUrl(href), HttpMethod::Get});
        return DavResource{href, answer.ResponseHeaders.Get("ETag").value_or(QString()), answer.ResponseContent};
    } catch (const DavAccountRequestException& error) {
        const auto* answer = ErrorAs<HttpException>(error.InnerException());
        const int status = answer && answer->StatusCode ? static_cast<int>(*answer->StatusCode) : 0;
        if (status == static_cast<int>(Unauthorized))
            throw;
        // A member that the listing has just named and that is "not found" is most likely known to the server in
        // another form than ours: that lasts like any other refusal. Or it was deleted since the listing, which only
        // another listing tells, so that is the caller's to ask.
        const bool isLasting = status >= 400 && status < 500 && status != static_cast<int>(RequestTimeout) &&
                               status != static_cast<int>(TooManyRequests);
        if (isLasting)
            return DavResource{href, {}, std::nullopt, answer->StatusCode};
        // Without an answer, or with one that passes (the server's own trouble, too many requests, a timeout), the
        // member comes without data, for the caller to ask again; the others are not held up by it.
        Logger::LogWarning("The server did not give " + href + " now: " + error.ToString());
        return DavResource{href, {}, std::nullopt, std::nullopt, std::current_exception()};
    }
}

std::optional<QString> DavCollection::MemberHRef(const DavResponse& response) const
{
    // Only the end is compared, because a server behind a proxy does not know how its paths begin.
    const QString ownPath = url_.path(QUrl::FullyDecoded);
    const QString path = ResourcePath(response.HRef);
    if (WithoutTrailingSlashes(ownPath).endsWith(WithoutTrailingSlashes(path)))
        return std::nullopt;
    return path.startsWith(u'/') ? response.HRef : ResolvedHRef(url_, response.HRef).path(QUrl::FullyEncoded);
}

QUrl DavCollection::MemberUrl(const QString& href) const
{
    return ResolvedHRef(url_, href);
}

} // namespace Brevant::Dav
