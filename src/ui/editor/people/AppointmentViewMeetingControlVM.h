#pragma once

#include "ui/editor/IEditorPrompts.h"
#include "ui/editor/fields/AppointmentPermissions.h"
#include "ui/editor/fields/SuggestionList.h"

namespace Brevant {

/// The people of the edited appointment: its organiser, its participants and the search for more.
///
/// The view gets each person as `name`, `address`, `response` (an `RsvpType`) and `isRemovable`.
class AppointmentViewMeetingControlVM : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString inviteesMenuItemText READ InviteesMenuItemText NOTIFY Changed)
    Q_PROPERTY(QString messageText READ MessageText NOTIFY Changed)
    Q_PROPERTY(bool canAdd READ CanAdd NOTIFY Changed)
    Q_PROPERTY(QVariantList organizers READ Organizers CONSTANT)
    Q_PROPERTY(QVariantList participants READ Participants NOTIFY Changed)
    Q_PROPERTY(QString searchText READ SearchText WRITE SetSearchText NOTIFY SearchTextChanged)
    Q_PROPERTY(Brevant::SuggestionList* suggestions READ Suggestions CONSTANT)

public:
    AppointmentViewMeetingControlVM(const IAppointment& appointment, const AppointmentPermissions& permissions,
                                    IEditorPrompts& prompts);

    /// A calendar that takes no invitees loses those added so far.
    void SetCalendar(const ICalendar& calendar, const AppointmentPermissions& permissions);

    /// "People (3)"
    QString InviteesMenuItemText() const;
    /// Why nobody can be invited; empty when the list is shown.
    QString MessageText() const;
    bool CanAdd() const { return permissions_.IsInviteesEnabled; }
    /// The organiser, if that is someone other than the user.
    QVariantList Organizers() const;
    QVariantList Participants() const;

    QString SearchText() const { return searchText_; }
    /// Suggests the text itself as an address, followed by the people it finds.
    void SetSearchText(const QString& text);
    SuggestionList* Suggestions() { return &suggestions_; }

    /// Index 0 is the typed text.
    Q_INVOKABLE void chooseSuggestion(int index);
    Q_INVOKABLE void pickContacts();
    Q_INVOKABLE void removeParticipant(int index);
    /// Adds an address that was typed in full but not yet chosen.
    void CommitTypedAddress();

    /// Gives the appointment its invitees, unless they are as they were.
    void Persist(IAppointmentFields& fields) const;

Q_SIGNALS:
    void Changed();
    void SearchTextChanged();

private:
    QCoro::Task<> PickContacts();
    bool Add(MeetingPerson person);

    IEditorPrompts& prompts_;
    const bool isUserOrganizer_;
    const std::optional<MeetingPerson> otherOrganizer_;
    const std::vector<MeetingPerson> invited_;
    std::vector<MeetingPerson> participants_ = invited_;
    QUuid calendarID_;
    AppointmentPermissions permissions_;
    QString searchText_;
    SuggestionList suggestions_;
};

} // namespace Brevant
