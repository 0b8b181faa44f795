#include "dav/CalDavServerCalendar.h"

#include "common/time/Clock.h"
#include "dav/CalDavNames.h"
#include "dav/DavException.h"
#include "formats/icalendar/Serializer.h"
#include "formats/icalendar/ZoneDefinitions.h"
#include "formats/lines/ParseException.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace Brevant::Dav {

using namespace CalDavNames;

namespace {

/// A tag that a proxy has weakened still names the server's copy, but If-Match compares strongly (RFC 9110, 13.1.1).
/// Some servers list their tags without the quotes that the header needs.
HttpHeaders IfMatch(const QString& entityTag)
{
    const QString tag = entityTag.startsWith("W/") ? entityTag.mid(2) : entityTag;
    if (tag.isEmpty())
        return {};
    return {{"If-Match", tag.startsWith(u'"') ? tag : u'"' + tag + u'"'}};
}

} // namespace

void CalendarProperties::Describe(FieldList<CalendarProperties>& field)
{
    field("HRef", &CalendarProperties::HRef);
    field("Name", &CalendarProperties::Name).OmitEmpty();
    field("Description", &CalendarProperties::Description).OmitEmpty();
    field("Priviliges", &CalendarProperties::Priviliges).Items("string");
    field("UserAddresses", &CalendarProperties::UserAddresses).Items("string").OmitEmpty();
}

std::optional<EventAndModifications> EventAndModifications::Decode(const DavResource& resource)
{
    ICal::CalendarCollection calendars;
    try {
        calendars = ICal::Serializer::Deserialize(resource.Data.value_or(QString()));
        if (calendars.empty())
            throw ParseException("No calendar data");
    } catch (const ParseException&) {
        throw DavException("Caldav error in decoding data", resource.HRef + u'\n' + resource.Data.value_or(QString()),
                           std::current_exception());
    }

    // A resource holds one calendar, but the events of any others are no less its own.
    std::vector<ICal::Event> events;
    for (ICal::Calendar& calendar : calendars)
        std::ranges::move(calendar.Events, std::back_inserter(events));
    if (events.empty())
        return std::nullopt;

    // Of copies of one event, the one of the higher SEQUENCE counts, and between equal ones the later (RFC 5545,
    // 3.8.7.4).
    const auto supersedes = [](const ICal::Event& later, const ICal::Event& earlier) {
        return later.Sequence.value_or(0) >= earlier.Sequence.value_or(0);
    };
    // An attendee invited to some occurrences of a series may be given those alone (RFC 6638): the first of them then
    // stands for the resource, as an appointment of its own, and the others are kept to be written back with it.
    auto master = std::ranges::find_if(events, [](const ICal::Event& event) { return !event.RecurrenceID; });
    if (master == events.end())
        master = events.begin();
    const auto isCopyOfMaster = [&](const ICal::Event& event) {
        return event.UID == master->UID && event.RecurrenceID == master->RecurrenceID;
    };
    for (auto event = master; event != events.end(); ++event) {
        if (isCopyOfMaster(*event) && supersedes(*event, *master))
            master = event;
    }

    EventAndModifications result{*master, {}};
    result.Master.HRef = resource.HRef;
    result.Master.ETag = resource.ETag;
    for (ICal::Event& event : events) {
        if (!event.RecurrenceID || event.UID != result.Master.UID || isCopyOfMaster(event))
            continue;
        const auto copy = std::ranges::find(result.Modifications, event.RecurrenceID, &ICal::Event::RecurrenceID);
        if (copy == result.Modifications.end())
            result.Modifications.push_back(std::move(event));
        else if (supersedes(event, *copy))
            *copy = std::move(event);
    }
    return result;
}

QString EventAndModifications::Encode(bool writeTimeZones) const
{
    ICal::Calendar calendar;
    calendar.Events = Modifications;
    calendar.Events.insert(calendar.Events.begin(), Master);
    // The definitions that came with the events go back with them whatever the account's choice: without them another
    // program may not know what their times mean.
    ICal::DefineZones(calendar, writeTimeZones);
    return ICal::Serializer::Serialize(calendar);
}

CalDavServerCalendar::CalDavServerCalendar(DavCommon common, const QString& href, QUrl url, QStringList userAddresses)
    : DavCollection(std::move(common), std::move(url))
{
    const DavResponse own =
        ReadProperties({Resourcetype, Displayname, CalendarDescription, SyncToken, SupportedPrivilegeSet, Getctag},
                       Calendar, "This server does not appear to support CALDAV");
    supportsSyncToken_ = !own.Text(SyncToken).isEmpty();
    if (!supportsSyncToken_ && own.Text(Getctag).isEmpty())
        throw DavException("CalDav Server does not support sync-token");
    properties_ = {href, own.Text(Displayname), own.Text(CalendarDescription), PrivilegesOf(own),
                   std::move(userAddresses)};
}

QString CalDavServerCalendar::GetCalendarCTag() const
{
    const Dav::Multistatus answer = common_.Propfind(url_, Depth::Depth0, {Displayname, Getctag});
    const XElement* tag = answer.Property(Getctag);
    if (!tag)
        throw DavException("Missing CTag in calendar");
    return tag->Text;
}

std::vector<DavResource> CalDavServerCalendar::GetAllETags() const
{
    XElement everything = Element(CompFilter);
    everything.NameAttribute = "VCALENDAR";
    const XElement query = Element(CalendarQuery, {Dav::Prop({Getetag}), Element(Filter, {everything})});

    std::vector<DavResource> members;
    for (const DavResponse& response : common_.Report(url_, query).Responses) {
        if (response.Status && response.Status->IsInSufficientStorage())
            throw DavException("The server's list of events is incomplete");
        if (const auto href = MemberHRef(response); href && !(response.Status && response.Status->IsNotFound()))
            members.push_back({*href, response.Text(Getetag), std::nullopt});
    }
    return members;
}

std::vector<DavResource> CalDavServerCalendar::GetMemberETags() const
{
    std::vector<DavResource> members;
    for (const DavResponse& response : common_.Propfind(url_, Depth::Depth1, {Resourcetype, Getetag}).Responses) {
        if (response.Status && response.Status->IsInSufficientStorage())
            throw DavException("The server's list of events is incomplete");
        const auto href = MemberHRef(response);
        if (!href || response.HasResourceType(Collection) || (response.Status && response.Status->IsNotFound()))
            continue;
        members.push_back({*href, response.Text(Getetag), std::nullopt});
    }
    return members;
}

std::vector<DavResource> CalDavServerCalendar::GetAllEventContent(const QStringList& hrefs) const
{
    return Multiget(CalendarMultiget, Dav::Prop({Getetag, CalendarData}), CalendarData, hrefs);
}

QString CalDavServerCalendar::PathOf(const QString& uid) const
{
    const QString folder = url_.path(QUrl::FullyEncoded);
    return folder + (folder.endsWith(u'/') ? "" : "/") + QUrl::toPercentEncoding(uid) + ".ics";
}

void CalDavServerCalendar::Add(EventAndModifications& resource, bool writeTimeZones) const
{
    resource.Master.HRef = PathOf(resource.Master.UID.value());
    resource.Master.Sequence = 1;
    PutEvent(resource, {{"If-None-Match", "*"}}, writeTimeZones);
}

void CalDavServerCalendar::Update(EventAndModifications& resource, bool writeTimeZones) const
{
    resource.Master.Sequence = std::min(resource.Master.Sequence.value_or(0), std::numeric_limits<int>::max() - 1) + 1;
    PutEvent(resource, IfMatch(resource.Master.ETag), writeTimeZones);
}

void CalDavServerCalendar::Delete(const ICal::Event& event) const
{
    if (event.HRef.isEmpty())
        throw DavException("The event has no path on the server");
    common_.Request({MemberUrl(event.HRef), HttpMethod::Delete, IfMatch(event.ETag)});
}

std::optional<EventAndModifications> CalDavServerCalendar::Fetch(const QString& href) const
{
    const std::vector<DavResource> found = GetAllEventContent({href});
    if (found.empty())
        return std::nullopt;
    DavResource copy = found.front();
    const auto isGone = [](std::optional<HttpStatusCode> status) {
        return status == HttpStatusCode::NotFound || status == HttpStatusCode::Gone;
    };
    if (isGone(copy.RefusedStatus))
        return std::nullopt;
    if (!copy.Data && copy.Failure)
        std::rethrow_exception(copy.Failure);
    if (!copy.Data)
        throw DavException("The server did not give its copy of the event", href);
    if (copy.ETag.isEmpty()) {
        // Some servers leave the tag out of a report but give it with the resource itself; without it the write that
        // follows could not be made conditional. Where that read fails, "not found" included, as the report has just
        // given the copy, the failure goes on: the change is not written without its condition, but waits.
        const CalendarWebResponse answer = common_.Request({MemberUrl(href), HttpMethod::Get});
        if (const auto tag = answer.ResponseHeaders.Get("ETag"); tag && !tag->isEmpty())
            copy = {copy.HRef, *tag, answer.ResponseContent};
    }
    auto resource = EventAndModifications::Decode(copy);
    if (!resource)
        throw DavException("The server's copy of the event holds no event", href);
    return resource;
}

void CalDavServerCalendar::PutEvent(EventAndModifications& resource, const HttpHeaders& headers,
                                    bool writeTimeZones) const
{
    ICal::Event& master = resource.Master;
    master.LastModified = Clock::UtcNow();
    const CalendarWebResponse answer = common_.Request(
        {MemberUrl(master.HRef), HttpMethod::Put, headers, "text/calendar", resource.Encode(writeTimeZones)});
    master.ETag = answer.ResponseHeaders.Get("ETag").value_or(QString());
    written_.insert(ResourcePath(master.HRef));
}

} // namespace Brevant::Dav
