/*
 * Connects the account framework to Google Calendar: it lists calendars, reads their changes and
 * sends the user's edits. A read fetches page after page, hands each to EventReceiver and commits
 * it, while the calendar's LastEventUpdateTime serves as the mark from which the next read starts.
 * Edits are turned into events and patches by CachedGoogleAppointment and the event mapping. A
 * change to a single occurrence first looks up its instance at the service and then files the
 * outcome with the cached series.
 */
#include "providers/google/calendar/GoogleAccount.h"

#include "accounts/web/PageLimit.h"
#include "common/async/Pause.h"
#include "common/colors/Category.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/Logger.h"
#include "common/settings/ApplicationSettings.h"
#include "common/time/Clock.h"
#include "common/time/TimeZoneHelper.h"
#include "providers/google/calendar/CachedGoogleAppointment.h"
#include "providers/google/calendar/EventMapping.h"
#include "providers/google/calendar/EventReceiver.h"
#include "providers/google/rest/OAuth2Google.h"

namespace Brevant::Google {
namespace {

/// Stored rows carry it, misspelling and all.
constexpr auto kAppointmentDbDataName =
    "AppoinmentDbDataOfCachedGoogleCalendarCalendarCachedGoogleAppointmentEventCachedGoogleContactsCachedGoogleContact"
    "Contact";

constexpr int kMaxChangesReturned = 250;
constexpr int kLimitLoopCount = 40;
constexpr auto kPauseBetweenPages = std::chrono::milliseconds(100);

/// The oldest events that a calendar read for the first time asks for.
DateTime HistoryStart()
{
    // Counts back whole months from midnight UTC, so reads on the same day ask from the same
    // point.
    return Clock::UtcNow().Date().AddMonths(-ApplicationSettings::Instance().MaxHistoryDataInMonths());
}

QString DebugText(std::optional<DateTime> time)
{
    return time ? time->ToString(GoogleAccount::FormatDebugDateTime) : QString();
}

// The pointer leads into the given item and is good only as long as that item is. An empty item
// gives null, which callers have to check.
const Calendar* RecordOf(const ProviderItem& calendar)
{
    return calendar ? &calendar.As<Calendar>() : nullptr;
}

/// A zone that Quillon does not know leaves the calendar without one.
QString WindowsZoneOf(const QString& timeZone)
{
    if (timeZone.isEmpty())
        return {};
    try {
        return TimeZoneHelper::GetWindowsTimezoneIdByOlsonId(timeZone);
    } catch (const std::exception&) {
        return {};
    }
}

// A missing list and an empty one count as different.
bool HaveSameReminders(const std::optional<Reminders>& stored, const std::optional<Reminders>& listed)
{
    return stored.has_value() == listed.has_value() && (!stored || *stored == *listed);
}

// The cast is unchecked and rests on NewAppointment, which makes this type for the account's
// appointments.
CachedGoogleAppointment& GoogleAppointment(CachedAppointment& appointment)
{
    return static_cast<CachedGoogleAppointment&>(appointment);
}

// Prefers the id in the service's record and falls back on the stored one if the calendar has no
// record.
QString CalendarIdOf(const CachedAppointment& appointment)
{
    const Calendar* record = RecordOf(appointment.Calendar.ProviderCalendarItem);
    return record ? record->id : appointment.Calendar.ProviderCalendarID;
}

} // namespace

// The role is compared without regard to case. A missing calendar, or any other role such as
// "reader", is not writable.
bool IsWritable(const Calendar* calendar)
{
    const QString role = calendar ? calendar->accessRole.toLower() : QString();
    return role == "writer" || role == "owner";
}

GoogleAccount::GoogleAccount()
    : AccountProviderBase({kAppointmentDbDataName, ProviderItemType::Of<Calendar>(), ProviderItemType::Of<Event>(),
                           ProviderItemType::Of<Person>()})
{
}

GoogleApi GoogleAccount::Api(const Brevant::AccountSecurityInfo& securityInfo)
{
    return {CancellationToken(), TokenSource(GoogleCalendarSignIn(), securityInfo)};
}

// Signs in with the data given here, so that an account can be looked up by its sign-in alone.
ProviderAccountInfo GoogleAccount::CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo)
{
    const User user = Api(securityInfo).GetCurrentUser();
    return {user.email, user.id, "Google Calendar"};
}

std::unique_ptr<CachedAppointment> GoogleAccount::NewAppointment() const
{
    return std::make_unique<CachedGoogleAppointment>();
}

// Only adding depends on the user's role; the supported features are the same for each calendar.
// Without a record nothing can be added and there is no default reminder.
CalendarFeatures GoogleAccount::GetCalendarFeatures(const ProviderItem& calendar) const
{
    using enum AppointmentSupportedType;
    const Calendar* record = RecordOf(calendar);
    return {.IsAddAllowed = IsWritable(record),
            .Supported = Edit | Delete | Subject | StartEndDateTime | WholeDay | CategoryColor | RecurrencePattern |
                         Location | Reminder | Description | RecurrencePatternMultipleYears | Invitees | Respond |
                         MeetingUrl | Emoji,
            .DefaultReminderMinutesBeforeStart =
                record ? Extensions::GetPopupReminderInMinutes(record->defaultReminders) : std::nullopt};
}

/// A change of colour or of what the service's own pages show is none.
bool GoogleAccount::HasChanged(const ProviderItem& storedCalendar, const ProviderItem& listedCalendar) const
{
    // A calendar without a stored record counts as changed, which also keeps the access below from
    // reading an empty item.
    if (!storedCalendar)
        return true;
    const auto& stored = storedCalendar.As<Calendar>();
    const auto& listed = listedCalendar.As<Calendar>();
    // Zone and default reminders count because the event mapping works with them: the zone goes
    // out with a series, and the defaults decide which reminders are sent.
    return stored.accessRole != listed.accessRole || stored.description != listed.description ||
           stored.summary != listed.summary || stored.timeZone != listed.timeZone ||
           !HaveSameReminders(stored.defaultReminders, listed.defaultReminders);
}

void GoogleAccount::CorrectProviderSpecificRecurrenceInfo(RecurrenceInfo& recurrenceInfo) const
{
    SetRecurrenceInfoExactDate(recurrenceInfo, true);
}

// Only the id is filled in, as the calendar already exists and is merely added to the user's list.
void GoogleAccount::InsertCalendar(const QString& calendarID)
{
    Calendar calendar;
    calendar.id = calendarID;
    Api().InserCalendar(calendar);
}

ProviderCalendarList GoogleAccount::GetProviderCalendarList()
{
    const std::vector<Calendar> listed = Api().GetCalendars();
    CheckCancelled();
    ProviderCalendarList list;
    for (const Calendar& calendar : listed) {
        if (calendar.deleted)
            continue;
        // The name gives the first guess and a colour id from 1 to 24 replaces it, except for a
        // birthday calendar. Colour "7" gives category 7; "30" or an empty id leaves the category
        // found by name.
        int categoryID = GetCalendarCategoryIDFromName(calendar.summary);
        bool isNumber = false;
        const int color = calendar.colorId.toInt(&isNumber);
        if (categoryID != Category::BirthdayCategoryID && isNumber && color >= 1 && color <= 24)
            categoryID = color;
        list.push_back({calendar.id, calendar.summary, WindowsZoneOf(calendar.timeZone), calendar, categoryID});
    }
    return list;
}

// The first read is bounded by the age of events, later ones by the time of the last change. Each
// page is received and committed before the next is requested. An error leaves the loop at once,
// so the final correction of the mark is reached only after the last page.
void GoogleAccount::SyncReceiveCalendarFromProvider(CalendarReceiver& receiver)
{
    CachedCalendar& calendar = receiver.Calendar();
    const GoogleApi api = Api();
    EventReceiver events(receiver);
    PageLimit limit("GMail", kLimitLoopCount);

    // A copy, because EventReceiver moves the calendar's mark with each page, while a page token
    // is only good for the query that it came from.
    std::optional<DateTime> queryLastUpdateTime = calendar.LastEventUpdateTime;
    std::optional<DateTime> timeMin;
    if (!queryLastUpdateTime)
        timeMin = HistoryStart();
    QString nextPageToken;
    QStringList debugLoopData;

    // Gives the error what is needed to trace an endless paging: the calendar, the bounds of the
    // query and one line for each page read so far.
    const auto onLoopCap = [&](Exception& error) {
        const Calendar* record = RecordOf(calendar.ProviderCalendarItem);
        error.AddData("CalendarID", record ? record->id : calendar.ProviderCalendarID);
        error.AddData("CalendarSummary", record ? record->summary : calendar.Name);
        if (timeMin)
            error.AddData("timeMin", DebugText(timeMin));
        if (queryLastUpdateTime)
            error.AddData("queryLastUpdateTime", DebugText(queryLastUpdateTime));
        for (qsizetype i = 0; i < debugLoopData.size(); ++i)
            error.AddData(QString("Index%1").arg(i), debugLoopData[i]);
    };
    // Captures by reference, so each call uses the current token and bounds. The repeated request
    // after a 410 depends on this.
    const auto requestPage = [&] {
        return api.GetEvents(calendar.ProviderCalendarID, kMaxChangesReturned, queryLastUpdateTime, timeMin,
                             nextPageToken);
    };

    do {
        bool retryGoogle410Problem = false;
        try {
            // Called before the request, so that a read over the cap stops without asking for
            // another page.
            limit.BeginPage();
        } catch (Exception& error) {
            onLoopCap(error);
            throw;
        }

        EventsResponse page;
        try {
            page = requestPage();
        } catch (const AccountRequestException& error) {
            // The service forgets changes after a while: then the calendar is read as the first time.
            if (!error.HasHttpStatusCode(HttpStatusCode::Gone) || !nextPageToken.isEmpty() || !queryLastUpdateTime)
                throw;
            // Reached only on the first page of a read by change time. A 410 on a later page or in
            // a first read is thrown on, since starting over would not help there or would mix two
            // queries.
            Logger::LogError("Google Calendar API 410 Gone problem");
            retryGoogle410Problem = true;
            // Both bounds have to change before the request is repeated: the expired time goes and
            // the history limit takes its place. If this second request fails as well, the error
            // leaves the method.
            queryLastUpdateTime.reset();
            timeMin = HistoryStart();
            page = requestPage();
        }
        CheckCancelled();
        nextPageToken = page.nextPageToken;

        // A page may come without items and still have a token, so the loop goes by the token
        // alone.
        if (page.items) {
            limit.AddChanges(page.items->size());
            LogSync(QString("Response change count: %1").arg(page.items->size()), calendar.Name);
            events.ReceivePage(*page.items);
            receiver.Commit();
        }

        // There is no wait after the last page. A pause that was cut short leads to the
        // cancellation check.
        if (!nextPageToken.isEmpty() && !Pause(kPauseBetweenPages, CancellationToken()))
            CheckCancelled();
        QString line = QString("retryGoogle410Problem=%1, ").arg(retryGoogle410Problem ? "True" : "False");
        if (!nextPageToken.isEmpty())
            line += "NextPageToken=" + nextPageToken + ", ";
        if (calendar.LastEventUpdateTime)
            line += "LastEventUpdateTime=" + DebugText(calendar.LastEventUpdateTime) + ", ";
        debugLoopData += line;
    } while (!nextPageToken.isEmpty());

    // The mark never lags far behind, so that the next read asks for little.
    const DateTime floor = Clock::UtcNow().Date().AddHours(-48);
    // The floor is midnight UTC two days back: at 15:00 on the 10th it is 0:00 on the 8th. A mark
    // from the 1st is raised to the 8th, while one from the 9th stays. Raising it skips nothing,
    // as all pages have been read by now.
    if (!calendar.LastEventUpdateTime || *calendar.LastEventUpdateTime < floor)
        calendar.LastEventUpdateTime = floor;
}

std::optional<Event> GoogleAccount::GetEventInstance(const GoogleApi& googleApi, const QString& calendarId,
                                                     const QString& eventId, DateTime originalStartDateTime,
                                                     bool originalIsAllDay)
{
    const EventsResponse instances =
        googleApi.GetEventInstance(calendarId, eventId, originalStartDateTime, originalIsAllDay);
    // Anything but exactly one match is reported and gives nothing, since it would be unclear
    // which instance to change. The callers then leave both the service and the cached series as
    // they are.
    if (instances.items && instances.items->size() == 1)
        return JsonUtility::DecodeJson<Event>(instances.items->front().Text);
    GlobalExceptionHandler::HandleUnexpectedError(Exception("Unable to get Google EventInstance"), false,
                                                  "GetEventInstance");
    return std::nullopt;
}

ProviderItem GoogleAccount::SyncSendAppointmentAddToProvider(CachedAppointment& appointment)
{
    return Api().AddEvent(CalendarIdOf(appointment), GoogleAppointment(appointment).CreateNewProviderItem());
}

ProviderItem GoogleAccount::SyncSendAppointmentUpdateToProvider(CachedAppointment& appointment)
{
    const GoogleApi api = Api();
    const CachedGoogleAppointment& google = GoogleAppointment(appointment);
    const Event& shown = google.Event();
    // Changing the guests of an event that was read with only some of them needs all of them.
    std::optional<Event> allGuests;
    // The extra request is made only if the guests were changed and the service said that it left
    // some out; a missing flag counts as a complete list.
    if (shown.attendeesOmitted == true && !HasSameInvitees(google.CurrentFieldValues(), &shown))
        allGuests = api.GetEvent(CalendarIdOf(appointment), shown.id);
    // With null, the mapping takes the event as it was read for the full guest list.
    return api.PatchEvent(CalendarIdOf(appointment), google.CreatePatchEvent(allGuests ? &*allGuests : nullptr));
}

void GoogleAccount::SyncSendAppointmentDeleteFromProvider(CachedAppointment& appointment)
{
    Api().DeleteEvent(CalendarIdOf(appointment), GoogleAppointment(appointment).Event().id);
}

void GoogleAccount::SyncSendAppointmentOccurrenceUpdateToProvider(CachedAppointment& series,
                                                                  const CachedAppointmentOccurrenceFields& occurrence)
{
    CachedGoogleAppointment& google = GoogleAppointment(series);
    const GoogleApi api = Api();
    const QString calendarId = CalendarIdOf(series);
    // The original start identifies an occurrence even after it has been moved. Whether it is
    // all-day is asked of the series, because the edited occurrence may have been switched.
    const auto instance = GetEventInstance(api, calendarId, google.Event().id, occurrence.OriginalStartDateTime,
                                           series.CurrentFieldValues().IsAllDay);
    if (!instance)
        return;
    // The instance serves as the current event, so reminders and guests are compared with those of
    // this occurrence and not with those of the series.
    const PatchEvent patch = CreatePatchEvent(instance->id, occurrence, &*instance, google.CalendarRecord());
    // The service's reply is filed at once, so the cached series shows the change without waiting
    // for the next read.
    google.UpdateModifiedOrDeletedOccurrences(api.PatchEvent(calendarId, patch));
}

void GoogleAccount::SyncSendAppointmentOccurrenceDeleteFromProvider(CachedAppointment& series,
                                                                    const CachedAppointmentOccurrenceFields& occurrence)
{
    CachedGoogleAppointment& google = GoogleAppointment(series);
    const GoogleApi api = Api();
    const QString calendarId = CalendarIdOf(series);
    auto instance = GetEventInstance(api, calendarId, google.Event().id, occurrence.OriginalStartDateTime,
                                     series.CurrentFieldValues().IsAllDay);
    if (!instance)
        return;
    // The service comes first: if the deletion throws, the cached series still has the occurrence.
    api.DeleteEvent(calendarId, instance->id);
    // The instance was fetched before the deletion, so it is marked as deleted here for the series
    // to file it as left out.
    instance->status = Event::STATUS_DELETED;
    google.UpdateModifiedOrDeletedOccurrences(std::move(*instance));
}

} // namespace Brevant::Google
