#pragma once

#include "control/BrevantApplication.h"
#include "ui/editor/fields/AppointmentPermissions.h"
#include "ui/editor/fields/AppointmentTimes.h"
#include "ui/editor/fields/FavoriteEmojiPickerVM.h"
#include "ui/editor/people/AppointmentViewMeetingControlVM.h"
#include "ui/editor/recurrence/AppointmentViewRecurrency.h"
#include "viewmodels/AppointmentViewReminder.h"

#include <QColor>

namespace Brevant {

/// The values of one appointment while it is being edited. The form writes every keystroke through to it, and whatever
/// the user leaves alone is saved exactly as it was read.
class AppointmentViewAppointment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Brevant::AppointmentPermissions permissions READ Permissions NOTIFY CalendarChanged)
    Q_PROPERTY(QStringList calendars READ CalendarNames CONSTANT)
    Q_PROPERTY(QVariantList calendarColors READ CalendarColors CONSTANT)
    Q_PROPERTY(int calendarIndex READ CalendarIndex WRITE SetCalendarIndex NOTIFY CalendarChanged)
    Q_PROPERTY(QColor background READ Background NOTIFY ColorChanged)
    Q_PROPERTY(QVariantList colors READ Colors NOTIFY CalendarChanged)
    Q_PROPERTY(QStringList colorNames READ ColorNames CONSTANT)
    Q_PROPERTY(int colorIndex READ ColorIndex WRITE SetColorIndex NOTIFY ColorChanged)
    Q_PROPERTY(QString subjectEmoji READ SubjectEmoji NOTIFY SubjectChanged)
    Q_PROPERTY(QString subjectWithoutEmoji READ SubjectWithoutEmoji WRITE SetSubject NOTIFY SubjectChanged)
    Q_PROPERTY(QString location READ Location WRITE SetLocation NOTIFY LocationChanged)
    Q_PROPERTY(QString description READ Description WRITE SetDescription NOTIFY DescriptionChanged)
    Q_PROPERTY(QStringList reminderOptions READ ReminderOptions NOTIFY ReminderChanged)
    Q_PROPERTY(int reminderIndex READ ReminderIndex WRITE SetReminderIndex NOTIFY ReminderChanged)
    Q_PROPERTY(QString recurrenceDisabledText READ RecurrenceDisabledText NOTIFY CalendarChanged)
    Q_PROPERTY(QString meetingUrl READ MeetingUrl CONSTANT)
    Q_PROPERTY(QString readOnlyReason READ ReadOnlyReason CONSTANT)
    Q_PROPERTY(QString syncOperation READ SyncOperationText CONSTANT)
    Q_PROPERTY(QString syncError READ SyncErrorText CONSTANT)
    Q_PROPERTY(Answer answer READ StoredAnswer CONSTANT)
    Q_PROPERTY(Brevant::AppointmentTimes* times READ Times CONSTANT)
    Q_PROPERTY(Brevant::AppointmentViewRecurrency* recurrency READ Recurrency CONSTANT)
    Q_PROPERTY(Brevant::AppointmentViewMeetingControlVM* meetingDetails READ MeetingDetails CONSTANT)
    Q_PROPERTY(Brevant::FavoriteEmojiPickerVM* favoriteEmojiPicker READ FavoriteEmojiPicker CONSTANT)
    Q_PROPERTY(Brevant::SuggestionList* subjectSuggestions READ SubjectSuggestions CONSTANT)
    Q_PROPERTY(Brevant::SuggestionList* locationSuggestions READ LocationSuggestions CONSTANT)

public:
    /// `RsvpType`, for the view.
    enum Answer { NoAnswer, NotReplied, Tentative, Accept, Decline };
    Q_ENUM(Answer)

    /// `calendars` are those to choose from; for a stored appointment, just its own.
    AppointmentViewAppointment(IAppointment appointment, std::vector<CalendarView> calendars, IEditorPrompts& prompts);

    static std::optional<int> GetReminderDefault(bool isWholeDay);

    bool IsNew() const { return appointment_.UniqueModelID.ID.isNull(); }
    AppointmentPermissions Permissions() const { return permissions_; }

    QStringList CalendarNames() const;
    QVariantList CalendarColors() const;
    /// -1 while none is chosen.
    int CalendarIndex() const;
    void SetCalendarIndex(int index);

    QColor Background() const;
    /// The calendar's own colour, then those that an appointment can have.
    QVariantList Colors() const;
    /// Beside `Colors`: the calendar's own, then the name of each colour.
    static QStringList ColorNames();
    int ColorIndex() const;
    void SetColorIndex(int index);

    QString SubjectEmoji() const { return subjectEmoji_; }
    QString SubjectWithoutEmoji() const { return appointment_.Subject; }
    /// A leading emoji, followed by a blank, becomes the subject's emoji if it has none yet.
    void SetSubject(const QString& subject);
    QString Location() const { return appointment_.Location; }
    void SetLocation(const QString& location);
    /// As a text box holds it.
    QString Description() const;
    void SetDescription(const QString& description);
    /// Both search for what the box holds now.
    Q_INVOKABLE void suggestSubjects();
    Q_INVOKABLE void suggestLocations();

    QStringList ReminderOptions() const;
    int ReminderIndex() const;
    void SetReminderIndex(int index) { SetReminder(reminderOptions_.at(index).Minutes); }

    QString RecurrenceDisabledText() const;
    QString MeetingUrl() const { return appointment_.MeetingUrl; }
    QString ReadOnlyReason() const { return appointment_.ReadOnlyReason; }
    QString SyncOperationText() const;
    QString SyncErrorText() const;
    Answer StoredAnswer() const { return Answer(appointment_.RsvpStatus); }

    AppointmentTimes* Times() { return &times_; }
    AppointmentViewRecurrency* Recurrency() { return &recurrency_; }
    AppointmentViewMeetingControlVM* MeetingDetails() { return &meetingDetails_; }
    FavoriteEmojiPickerVM* FavoriteEmojiPicker() { return &favoriteEmojiPicker_; }
    SuggestionList* SubjectSuggestions() { return &subjectSuggestions_; }
    SuggestionList* LocationSuggestions() { return &locationSuggestions_; }

    const IAppointment& AsOpened() const { return snapshot_; }
    /// The appointment as it stands in the form, but still with the rule that it was opened with.
    IAppointment Edited() const;
    bool HasChanged() const;
    /// The key of the message for the first check that fails, if any does.
    std::optional<QString> FindProblem() const;
    /// What to store, once there is no problem.
    IAppointment Persist() const;

Q_SIGNALS:
    void CalendarChanged();
    void ColorChanged();
    void SubjectChanged();
    void LocationChanged();
    void DescriptionChanged();
    void ReminderChanged();

private:
    bool HasCalendar() const { return !appointment_.Calendar.CalendarID.isNull(); }
    QString Subject() const;
    void SetSubjectEmoji(const QString& emoji);
    void SetReminder(std::optional<int> minutes);

    /// Holds the values that no part below holds; its subject is the one without emoji.
    IAppointment appointment_;
    /// The result of `Edited` at the opening.
    IAppointment snapshot_;
    const std::vector<CalendarView> calendars_;
    AppointmentPermissions permissions_;
    QString subjectEmoji_;
    std::vector<AppointmentViewReminder> reminderOptions_ = AppointmentViewReminder::GetAppointmentReminderOptions();

    AppointmentTimes times_;
    AppointmentViewRecurrency recurrency_;
    AppointmentViewMeetingControlVM meetingDetails_;
    FavoriteEmojiPickerVM favoriteEmojiPicker_;
    SuggestionList subjectSuggestions_;
    SuggestionList locationSuggestions_;
};

} // namespace Brevant
