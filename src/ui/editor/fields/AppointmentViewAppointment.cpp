#include "ui/editor/fields/AppointmentViewAppointment.h"

#include "common/colors/Category.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Emoji.h"
#include "common/text/Localizer.h"
#include "ui/kit/theme/Theme.h"

namespace Brevant {
namespace {

constexpr int kFirstColorID = 101;
constexpr int kLastColorID = 111;

/// The text as a text box gives it back, which must not be mistaken for an edit.
QString AsInTextBox(QString text)
{
    static const QRegularExpression lineBreak(R"(\r\n?|[\x{2028}\x{2029}])");
    return text.replace(lineBreak, "\n").replace(QChar::Nbsp, ' ');
}

QString NameOf(const IAccount& account)
{
    const QString address = account.ProviderAccountEMail();
    return address.isEmpty() ? account.AccountDescription() : address;
}

} // namespace

AppointmentViewAppointment::AppointmentViewAppointment(IAppointment appointment, std::vector<CalendarView> calendars,
                                                       IEditorPrompts& prompts)
    : appointment_(std::move(appointment)),
      calendars_(std::move(calendars)),
      permissions_(AppointmentPermissions::Of(appointment_)),
      times_(appointment_),
      recurrency_(appointment_),
      meetingDetails_(appointment_, permissions_, prompts)
{
    SetSubject(QString(appointment_.Subject));
    SetReminder(appointment_.ReminderMinutesBeforeStart);
    snapshot_ = Edited();

    connect(&times_, &AppointmentTimes::StartDateChanged, this,
            [this] { recurrency_.FollowStart(times_.StartDateTime()); });
    connect(&times_, &AppointmentTimes::WholeDayChanged, this,
            [this] { SetReminder(GetReminderDefault(times_.IsWholeDay())); });
    connect(&favoriteEmojiPicker_, &FavoriteEmojiPickerVM::Selected, this,
            &AppointmentViewAppointment::SetSubjectEmoji);
}

std::optional<int> AppointmentViewAppointment::GetReminderDefault(bool isWholeDay)
{
    const auto reminders = ApplicationSettings::Instance().Reminders();
    return isWholeDay ? reminders.DefaultWholeDayAppointmentReminderInMinutes
                      : reminders.DefaultAppointmentReminderInMinutes;
}

QStringList AppointmentViewAppointment::CalendarNames() const
{
    QStringList names;
    for (const auto& [account, calendar] : calendars_) {
        const QString owner = account ? NameOf(*account) : QString();
        names << (owner.isEmpty() || owner == calendar.Name ? calendar.Name : calendar.Name + " · " + owner);
    }
    return names;
}

QVariantList AppointmentViewAppointment::CalendarColors() const
{
    QVariantList colors;
    for (const CalendarView& view : calendars_)
        colors << Category::GetColor(view.Calendar.CategoryID);
    return colors;
}

int AppointmentViewAppointment::CalendarIndex() const
{
    const auto chosen = std::ranges::find(calendars_, appointment_.Calendar.CalendarID,
                                          [](const CalendarView& view) { return view.Calendar.CalendarID; });
    return chosen == calendars_.end() ? -1 : int(chosen - calendars_.begin());
}

void AppointmentViewAppointment::SetCalendarIndex(int index)
{
    if (!IsNew() || index == CalendarIndex())
        return;
    const QString subject = Subject();
    appointment_.Calendar = calendars_.at(index).Calendar;
    appointment_.AppointmentCategoryID.reset();
    permissions_ = AppointmentPermissions::Of(appointment_);

    // Where a calendar has no place for an emoji, it stays as part of the text.
    subjectEmoji_.clear();
    SetSubject(subject);
    if (!permissions_.IsRecurrencyEnabled)
        recurrency_.SetRecurrencyChecked(false);
    meetingDetails_.SetCalendar(appointment_.Calendar, permissions_);
    Q_EMIT CalendarChanged();
    Q_EMIT ColorChanged();
}

QColor AppointmentViewAppointment::Background() const
{
    return Colors().at(ColorIndex()).value<QColor>();
}

QVariantList AppointmentViewAppointment::Colors() const
{
    QVariantList colors{HasCalendar() ? Category::GetColor(appointment_.Calendar.CategoryID)
                                      : Fennick::Theme::Instance().Palette().Accent};
    for (int id = kFirstColorID; id <= kLastColorID; ++id)
        colors << Category::GetColor(id);
    return colors;
}

QStringList AppointmentViewAppointment::ColorNames()
{
    QStringList names{Localizer::GetString("CalendarsOwnColor")};
    for (int id = kFirstColorID; id <= kLastColorID; ++id)
        names << QuillonColors::GetColorName(Category::GetColorID(id));
    return names;
}

int AppointmentViewAppointment::ColorIndex() const
{
    const int id = appointment_.AppointmentCategoryID.value_or(0);
    return id >= kFirstColorID && id <= kLastColorID ? id - kFirstColorID + 1 : 0;
}

void AppointmentViewAppointment::SetColorIndex(int index)
{
    if (!permissions_.IsCategoryColorEnabled)
        return;
    appointment_.AppointmentCategoryID = index > 0 ? std::optional(kFirstColorID + index - 1) : std::nullopt;
    Q_EMIT ColorChanged();
}

QString AppointmentViewAppointment::Subject() const
{
    return subjectEmoji_.isEmpty() ? appointment_.Subject : subjectEmoji_ + ' ' + appointment_.Subject;
}

void AppointmentViewAppointment::SetSubject(const QString& subject)
{
    const qsizetype blank = subject.indexOf(' ');
    const bool bringsEmoji = permissions_.IsSubjectEmojiEnabled && subjectEmoji_.isEmpty() && blank > 0 &&
                             IsSingleEmoji(subject.first(blank));
    if (bringsEmoji)
        subjectEmoji_ = subject.first(blank);
    appointment_.Subject = bringsEmoji ? subject.sliced(blank + 1) : subject;
    Q_EMIT SubjectChanged();
}

void AppointmentViewAppointment::SetSubjectEmoji(const QString& emoji)
{
    subjectEmoji_ = emoji;
    Q_EMIT SubjectChanged();
}

void AppointmentViewAppointment::SetLocation(const QString& location)
{
    appointment_.Location = location;
    Q_EMIT LocationChanged();
}

QString AppointmentViewAppointment::Description() const
{
    // Not while it is being typed: a text that only begins like HTML now has to stay as it is.
    return AsInTextBox(permissions_.IsDescriptionEnabled ? appointment_.Description
                                                         : PlainDescription(appointment_.Description));
}

void AppointmentViewAppointment::SetDescription(const QString& description)
{
    if (!permissions_.IsDescriptionEnabled || description == Description())
        return;
    const bool isAsOpened = description == AsInTextBox(snapshot_.Description);
    appointment_.Description = isAsOpened ? snapshot_.Description : description;
    Q_EMIT DescriptionChanged();
}

void AppointmentViewAppointment::suggestSubjects()
{
    subjectSuggestions_.SuggestTexts(SubjectWithoutEmoji(), [](const QString& text) {
        return BrevantApplication::Instance().GetSubjectSuggestions(text);
    });
}

void AppointmentViewAppointment::suggestLocations()
{
    locationSuggestions_.SuggestTexts(
        Location(), [](const QString& text) { return BrevantApplication::Instance().GetLocationSuggestions(text); });
}

QStringList AppointmentViewAppointment::ReminderOptions() const
{
    QStringList options;
    for (const AppointmentViewReminder& option : reminderOptions_)
        options << option.FormattedValue();
    return options;
}

int AppointmentViewAppointment::ReminderIndex() const
{
    const auto place = std::ranges::lower_bound(reminderOptions_, appointment_.ReminderMinutesBeforeStart, {},
                                                &AppointmentViewReminder::Minutes);
    return int(place - reminderOptions_.begin());
}

void AppointmentViewAppointment::SetReminder(std::optional<int> minutes)
{
    appointment_.ReminderMinutesBeforeStart = minutes;
    const auto place = reminderOptions_.begin() + ReminderIndex();
    if (place == reminderOptions_.end() || place->Minutes != minutes)
        reminderOptions_.insert(place, {minutes});
    Q_EMIT ReminderChanged();
}

QString AppointmentViewAppointment::RecurrenceDisabledText() const
{
    return HasCalendar() ? QString() : Localizer::GetString("RecurrenceSelectCalendar");
}

QString AppointmentViewAppointment::SyncOperationText() const
{
    switch (appointment_.SyncOperation) {
    case SyncOperation::ToBeAdded: return Localizer::GetString("ToBeAdded");
    case SyncOperation::ToBeUpdated: return Localizer::GetString("ToBeUpdated");
    case SyncOperation::ToBeDeleted: return Localizer::GetString("ToBeDeleted");
    default: return {};
    }
}

QString AppointmentViewAppointment::SyncErrorText() const
{
    if (appointment_.SyncOperation == SyncOperation::None || appointment_.SyncStatus == AppointmentSyncStatus::None)
        return {};
    return Localizer::GetString("Error") + ": " + appointment_.SyncStatusMessage;
}

IAppointment AppointmentViewAppointment::Edited() const
{
    IAppointment edited = appointment_;
    edited.Subject = Subject();
    edited.IsAllDay = times_.IsWholeDay();
    edited.StartDateTime = times_.StartDateTime();
    edited.EndDateTime = times_.EndDateTime();
    meetingDetails_.Persist(edited);
    return edited;
}

bool AppointmentViewAppointment::HasChanged() const
{
    return IAppointmentFields(Edited()) != IAppointmentFields(snapshot_) || recurrency_.HasChanged();
}

std::optional<QString> AppointmentViewAppointment::FindProblem() const
{
    const IAppointment edited = Edited();
    if (!HasCalendar())
        return "NoCalendar";
    if (edited.Subject.trimmed().isEmpty())
        return "InvalidSubject";
    if (edited.EndDateTime <= edited.StartDateTime)
        return "InvalidEndDateTime";
    return recurrency_.FindProblem(edited);
}

IAppointment AppointmentViewAppointment::Persist() const
{
    IAppointment appointment = Edited();
    recurrency_.Persist(appointment);
    return appointment;
}

} // namespace Brevant
