#include "ui/editor/people/AppointmentViewMeetingControlVM.h"

#include "common/async/Detached.h"
#include "common/locks/ReEntryLocker.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/text/Localizer.h"
#include "common/web/EMail.h"
#include "control/BrevantApplication.h"

namespace Brevant {
namespace {

constexpr int kMaxFoundPeople = 6;

QString NameOf(const MeetingPerson& person)
{
    return person.DisplayName.trimmed().isEmpty() ? person.EmailAddress : person.DisplayName;
}

QVariantMap Row(const MeetingPerson& person, RsvpType response, bool isRemovable)
{
    return {{"name", NameOf(person)},
            {"address", person.EmailAddress},
            {"response", int(response)},
            {"isRemovable", isRemovable}};
}

} // namespace

AppointmentViewMeetingControlVM::AppointmentViewMeetingControlVM(const IAppointment& appointment,
                                                                 const AppointmentPermissions& permissions,
                                                                 IEditorPrompts& prompts)
    : prompts_(prompts),
      isUserOrganizer_(appointment.IsUserOrganizer),
      otherOrganizer_(appointment.IsMeeting && !isUserOrganizer_ ? appointment.Organizer : std::nullopt),
      invited_(appointment.IsMeeting ? appointment.Invitees : std::vector<MeetingPerson>()),
      calendarID_(appointment.Calendar.CalendarID),
      permissions_(permissions)
{
}

void AppointmentViewMeetingControlVM::SetCalendar(const ICalendar& calendar, const AppointmentPermissions& permissions)
{
    calendarID_ = calendar.CalendarID;
    permissions_ = permissions;
    if (!CanAdd())
        participants_.clear();
    Q_EMIT Changed();
}

QString AppointmentViewMeetingControlVM::InviteesMenuItemText() const
{
    const QString people = Localizer::GetString("People");
    return participants_.empty() ? people : QString("%1 (%2)").arg(people).arg(participants_.size());
}

QString AppointmentViewMeetingControlVM::MessageText() const
{
    if (calendarID_.isNull())
        return Localizer::GetString("InvitesNoCalendarMessage");
    return permissions_.IsSaveEnabled && !CanAdd() ? Localizer::GetString("InvitesNotSupported") : QString();
}

QVariantList AppointmentViewMeetingControlVM::Organizers() const
{
    return otherOrganizer_ ? QVariantList{Row(*otherOrganizer_, RsvpType::Accept, false)} : QVariantList();
}

QVariantList AppointmentViewMeetingControlVM::Participants() const
{
    QVariantList rows;
    for (const MeetingPerson& person : participants_) {
        const bool wasAddedHere = std::ranges::count(invited_, person) == 0;
        rows << Row(person, person.Response, CanAdd() && (isUserOrganizer_ || wasAddedHere));
    }
    return rows;
}

void AppointmentViewMeetingControlVM::SetSearchText(const QString& text)
{
    searchText_ = text;
    Q_EMIT SearchTextChanged();
    if (text.trimmed().isEmpty() || calendarID_.isNull())
        return suggestions_.clear();

    const SuggestionList::Entries typed{{Localizer::GetString("AddByEmailAddress", text.trimmed())}};
    auto searching = suggestions_.Search(typed, [typed, text = text.trimmed(), calendarID = calendarID_] {
        const Model& model = BrevantApplication::Instance().GetModel();
        SuggestionList::Entries entries = typed;
        for (const MeetingPerson& person : model.SearchMeetingContacts(calendarID, text, kMaxFoundPeople))
            entries.push_back({NameOf(person), person.EmailAddress});
        return entries;
    });
    StartDetached(std::move(searching));
}

void AppointmentViewMeetingControlVM::chooseSuggestion(int index)
{
    MeetingPerson person{searchText_.trimmed(), searchText_.trimmed()};
    if (index > 0 && index < std::ssize(suggestions_.Current())) {
        const Suggestion& found = suggestions_.Current()[index];
        person = {found.Text, found.Detail};
    } else if (!EMail::IsValidEMail(person.EmailAddress)) {
        StartDetached(prompts_.Tell(Localizer::GetString("EMailNotValid", person.EmailAddress)));
        return;
    }

    if (!Add(person))
        return;
    if (participants_.size() == 1)
        QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::Invite);
    SetSearchText({});
}

void AppointmentViewMeetingControlVM::CommitTypedAddress()
{
    if (CanAdd() && EMail::IsValidEMail(searchText_.trimmed()))
        chooseSuggestion(0);
}

void AppointmentViewMeetingControlVM::pickContacts()
{
    ReEntryLocker::ExecuteWithExceptionHandlingAsync([this] { return PickContacts(); }, "PickContacts");
}

QCoro::Task<> AppointmentViewMeetingControlVM::PickContacts()
{
    const QPointer alive(this);
    const std::vector<MeetingPerson> picked = co_await prompts_.PickContacts(calendarID_);
    if (!alive)
        co_return;
    for (const MeetingPerson& person : picked)
        Add(person);
}

bool AppointmentViewMeetingControlVM::Add(MeetingPerson person)
{
    const auto addressOf = [](const MeetingPerson& other) { return other.EmailAddress.toLower(); };
    if (std::ranges::count(participants_, addressOf(person), addressOf) > 0)
        return false;
    participants_.push_back(std::move(person));
    Q_EMIT Changed();
    return true;
}

void AppointmentViewMeetingControlVM::removeParticipant(int index)
{
    if (index < 0 || index >= std::ssize(participants_))
        return;
    participants_.erase(participants_.begin() + index);
    Q_EMIT Changed();
}

void AppointmentViewMeetingControlVM::Persist(IAppointmentFields& fields) const
{
    if (participants_ == invited_)
        return;
    fields.Invitees = participants_;
    fields.IsMeeting = !participants_.empty();
}

} // namespace Brevant
