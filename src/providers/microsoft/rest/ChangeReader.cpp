#include "providers/microsoft/rest/ChangeReader.h"

#include "accounts/web/PageLimit.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/text/Localizer.h"
#include "common/time/TimeZoneHelper.h"

namespace Brevant::Microsoft {
namespace {

/// What follows the key, in whatever case the link has that.
QString GetLinkPart(const QString& link, QLatin1String key)
{
    const qsizetype position = link.indexOf(key, 0, Qt::CaseInsensitive);
    return position < 0 ? QString() : link.sliced(position + key.size());
}

} // namespace

struct ChangeReader::Page
{
    std::vector<RawJson> Value;
    QString NextLink;
    QString DeltaLink;

    static void Describe(FieldList<Page>& field)
    {
        field("value", &Page::Value);
        field("@odata.nextLink", &Page::NextLink);
        field("@odata.deltaLink", &Page::DeltaLink);
    }
};

ChangeReader::ChangeReader(const MicrosoftApi& api, ChangeReceiver& receiver, const Feed& feed,
                           const QStringList& arguments, QString selection)
    : api_(api),
      dialect_(api.Dialect()),
      receiver_(receiver),
      feed_(feed),
      path_(FormatText(feed.Path, arguments)),
      selection_(std::move(selection))
{
}

QString ChangeReader::ReadPages(const QString& cursor, const std::function<void(const std::vector<RawJson>&)>& onPage)
{
    delta_ = cursor;
    PageLimit limit(feed_.Name, feed_.MaxPages);
    do {
        limit.BeginPage();
        const Page page = GetPage(!hasRestarted_ && (!dialect_.IsGraph() || limit.TotalChangeCount() == 0));
        ThrowIfCancelled(api_.CancellationToken());
        Advance(page);
        if (!page.Value.empty()) {
            limit.AddChanges(page.Value.size());
            onPage(page.Value);
            receiver_.Commit();
        }
    } while (HasMore());
    return delta_;
}

ChangeReader::Page ChangeReader::GetPage(bool mayRestart)
{
    try {
        return Request();
    } catch (const AccountRequestException& error) {
        if (!mayRestart || delta_.isEmpty() || !error.HasHttpStatusCode(HttpStatusCode::Gone))
            throw;
    }
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::Synchronisation, dialect_.SyncStateGone);
    hasRestarted_ = true;
    delta_.clear();
    next_.clear();
    listed_.clear();
    hasUnreadable_ = false;
    return Request();
}

ChangeReader::Page ChangeReader::Request() const
{
    const HttpHeaders headers{{"Prefer", FormatText(feed_.Prefer, {TimeZoneHelper::GetCurrenWindowsTimezoneId()})}};
    const QString& position = next_.isEmpty() ? delta_ : next_;
    if (position.isEmpty())
        return api_.GetData<Page>(path_ + selection_, headers);
    if (dialect_.IsGraph())
        return api_.ExecuteGetLink<Page>(position, headers);

    const QString token = (next_.isEmpty() ? "$deltatoken=" : "$skiptoken=") + position;
    return api_.GetData<Page>(path_ + (path_.contains('?') ? "&" : "/?") + token + selection_, headers);
}

void ChangeReader::Advance(const Page& page)
{
    const bool isGraph = dialect_.IsGraph();
    isFullRead_ = delta_.isEmpty();
    next_ = isGraph ? page.NextLink : GetLinkPart(page.NextLink, QLatin1String("skiptoken="));
    const QString delta = isGraph ? page.DeltaLink : GetLinkPart(page.DeltaLink, QLatin1String("deltatoken="));
    if (!delta.isEmpty())
        delta_ = delta;
}

bool ChangeReader::HasMore() const
{
    // Outlook hands out its first token before it has listed everything; the rest comes when that token is used.
    const bool hasUnusedFirstToken = !dialect_.IsGraph() && isFullRead_ && !delta_.isEmpty();
    return !next_.isEmpty() || hasUnusedFirstToken;
}

/// Outlook names a removed item by its address, as in "Events('id')".
QString ChangeReader::StripID(const QString& id) const
{
    const qsizetype open = id.lastIndexOf("('");
    const qsizetype close = id.lastIndexOf("')");
    return dialect_.IsGraph() || open < 0 || close < open + 2 ? id : id.sliced(open + 2, close - open - 2);
}

} // namespace Brevant::Microsoft
