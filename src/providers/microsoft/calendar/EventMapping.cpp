#include "providers/microsoft/calendar/EventMapping.h"

#include "common/colors/Category.h"
#include "common/errors/Exception.h"
#include "common/text/StringExtensions.h"
#include "providers/microsoft/calendar/MicrosoftRecurrenceHelper.h"

namespace Brevant::Microsoft {
namespace {

using namespace MicrosoftRecurrenceHelper;

/// An appointment's own colour travels as the name of a category: this, then the colour's id.
constexpr QLatin1String kCategoryPrefix("#QC");

bool IsColorName(const QString& category)
{
    return category.startsWith(kCategoryPrefix);
}

std::optional<int> GetCategoryID(const QStringList& categories)
{
    const auto marked = std::ranges::find_if(categories, IsColorName);
    if (marked == categories.end())
        return std::nullopt;
    const int categoryID = marked->sliced(kCategoryPrefix.size()).toInt();
    return Category::IsValidAppointmentCategory(categoryID) ? std::optional(categoryID) : std::nullopt;
}

QStringList WithColor(QStringList categories, std::optional<int> categoryID)
{
    categories.removeIf(IsColorName);
    if (categoryID)
        categories += kCategoryPrefix + QString::number(*categoryID);
    return categories;
}

RsvpType GetRsvpType(const Dialect& dialect, const std::optional<ResponseStatus>& status)
{
    using enum RsvpType;
    static const QHash<QString, RsvpType> answers{
        {"Accepted", Accept},  {"Declined", Decline},        {"TentativelyAccepted", Tentative},
        {"Organizer", Accept}, {"NotResponded", NotReplied}, {"None", NotReplied},
    };
    return status ? answers.value(dialect.NameOf(status->Response), None) : None;
}

void ReadMeeting(const Dialect& dialect, const Event& event, IAppointmentFields& fields)
{
    fields.IsUserOrganizer = true;
    if (!event.Attendees || event.Attendees->empty())
        return;

    if (event.ResponseStatus) {
        fields.IsUserOrganizer = event.IsOrganizer || dialect.Is(event.ResponseStatus->Response, "Organizer");
        fields.RsvpStatus = fields.IsUserOrganizer ? RsvpType::Accept : GetRsvpType(dialect, event.ResponseStatus);
    }
    if (event.Organizer) {
        const auto& [address, name] = event.Organizer->EmailAddress;
        fields.Organizer = {name, address, RsvpType::Accept};
    }
    for (const Attendee& attendee : *event.Attendees) {
        const auto& [address, name] = attendee.EmailAddress;
        if (!fields.Organizer || address != fields.Organizer->EmailAddress)
            fields.Invitees.push_back({name, address, GetRsvpType(dialect, attendee.Status)});
    }
    fields.IsMeeting = !fields.Invitees.empty();
}

/// Those who are among `present` keep their kind.
std::vector<Attendee> CreateAttendees(const std::vector<MeetingPerson>& persons, const std::vector<Attendee>& present)
{
    std::vector<Attendee> attendees;
    for (const MeetingPerson& person : persons) {
        const auto known = std::ranges::find_if(present, [&](const Attendee& attendee) {
            return attendee.EmailAddress.Address.compare(person.EmailAddress, Qt::CaseInsensitive) == 0;
        });
        attendees.push_back({.EmailAddress = {person.EmailAddress, person.DisplayName},
                             .Type = known == present.end() ? QString() : known->Type});
    }
    return attendees;
}

QStringList AddressesOf(const std::vector<MeetingPerson>& persons)
{
    QStringList addresses;
    for (const MeetingPerson& person : persons)
        addresses += person.EmailAddress.toLower();
    return addresses;
}

/// What a new event and an update have in common.
EventValues ValuesOf(const Dialect& dialect, const IAppointmentFields& fields)
{
    return {.Subject = fields.Subject,
            .Body = ItemBody{dialect.Spell("Text"), fields.Description},
            .Start = DateTimeTimeZone::Create(fields.IsAllDay, fields.StartDateTime),
            .End = DateTimeTimeZone::Create(fields.IsAllDay, fields.EndDateTime),
            .ReminderMinutesBeforeStart = fields.ReminderMinutesBeforeStart,
            .IsReminderOn = fields.ReminderMinutesBeforeStart.has_value(),
            .Location = Location{fields.Location},
            .IsAllDay = fields.IsAllDay};
}

std::optional<MSPatternedRecurrence> RecurrenceOf(const Dialect& dialect, const IAppointmentFields& fields)
{
    if (!fields.RecurrenceInfo)
        return std::nullopt;
    return GetMicrosoftPattern(dialect, fields.StartDateTime,
                               fields.RecurrenceInfo->Pattern.value_or(RecurrencePatternError()));
}

} // namespace

IAppointmentFields ToAppointmentFields(const Dialect& dialect, const Event& event)
{
    IAppointmentFields fields;
    fields.Subject = event.Subject.value_or(QString());
    fields.Location = event.Location ? event.Location->DisplayName : QString();
    fields.StartDateTime = event.GetStartDateTime(event.IsAllDay);
    fields.EndDateTime = event.GetEndDateTime(event.IsAllDay);
    fields.IsAllDay = event.IsAllDay;
    fields.Description = event.Body ? event.Body->ToPlainText() : QString();
    fields.ReminderMinutesBeforeStart = event.IsReminderOn ? event.ReminderMinutesBeforeStart : std::nullopt;
    fields.MeetingUrl = event.OnlineMeeting ? event.OnlineMeeting->JoinUrl : QString();
    fields.AppointmentCategoryID = GetCategoryID(event.Categories.value_or(QStringList()));
    ReadMeeting(dialect, event, fields);

    if (dialect.Is(event.Type, "SeriesMaster")) {
        if (!event.Recurrence)
            throw FormatException("The service sent a series without its recurrence.");
        fields.RecurrenceType = RecurrenceType::Series;
        fields.RecurrenceInfo.emplace(GetRecurrencePattern(dialect, fields.StartDateTime, *event.Recurrence));
    }
    return fields;
}

Event CreateNewProviderItem(const Dialect& dialect, const IAppointmentFields& fields)
{
    Event event{{}, ValuesOf(dialect, fields)};
    event.Recurrence = RecurrenceOf(dialect, fields);
    if (!fields.Invitees.empty())
        event.Attendees = CreateAttendees(fields.Invitees, {});
    if (fields.AppointmentCategoryID)
        event.Categories = WithColor({}, fields.AppointmentCategoryID);
    return event;
}

PatchEvent CreatePatchEvent(const Dialect& dialect, const QString& id, const IAppointmentFields& fields,
                            const Event& shown)
{
    PatchEvent patch{ValuesOf(dialect, fields), id};
    patch.Categories = WithColor(shown.Categories.value_or(QStringList()), fields.AppointmentCategoryID);
    if (shown.Body ? IsSameText(fields.Description, shown.Body->ToPlainText()) : fields.Description.isEmpty())
        patch.Body.reset();

    IAppointmentFields meeting;
    ReadMeeting(dialect, shown, meeting);
    if (!IsEqualTo(AddressesOf(fields.Invitees), AddressesOf(meeting.Invitees)))
        patch.Attendees = CreateAttendees(fields.Invitees, shown.Attendees.value_or(std::vector<Attendee>()));

    const bool stopsRepeating = id == shown.Id && shown.Recurrence && fields.RecurrenceType == RecurrenceType::None;
    if (fields.RecurrenceInfo || stopsRepeating)
        patch.Recurrence.emplace(RecurrenceOf(dialect, fields));
    return patch;
}

} // namespace Brevant::Microsoft
