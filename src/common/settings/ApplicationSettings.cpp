/*
 * Gives access to the one shared settings object, moves related settings in groups and computes
 * the defaults that depend on the clock, the culture or the start count. The header passes those
 * default functions to its settings as functions, not as results.
 */
#include "common/settings/ApplicationSettings.h"

#include "common/time/Clock.h"
#include "common/time/Culture.h"

namespace Brevant {

ApplicationSettings::ApplicationSettings() = default;

// The object is built on the first call, and C++ lets just one thread do so while others wait.
ApplicationSettings& ApplicationSettings::Instance()
{
    static ApplicationSettings instance;
    return instance;
}

ApplicationSettings::ReminderSettings ApplicationSettings::Reminders() const
{
    return {appointmentReminder_(), wholeDayReminder_(), birthdayReminder_()};
}

void ApplicationSettings::SetReminders(const ReminderSettings& reminders)
{
    appointmentReminder_.Set(reminders.DefaultAppointmentReminderInMinutes);
    wholeDayReminder_.Set(reminders.DefaultWholeDayAppointmentReminderInMinutes);
    birthdayReminder_.Set(reminders.BirthdayReminderInMinutes);
}

QuillonColors::ThemeColors ApplicationSettings::ThemeColors() const
{
    // Must name the members in the order in which ThemeColors declares them. A colour added there
    // has to be added here and in SetThemeColors, or it does not survive the round trip.
    return {.BackgroundColor = BackgroundColor(),
            .ChromeBackgroundColor = ChromeBackgroundColor(),
            .AppointmentBackgroundColor = AppointmentBackgroundColor(),
            .HeaderTextColor = HeaderTextColor(),
            .ThemeColor = ThemeColor(),
            .SelectionColor = SelectionColor(),
            .AppointmentTextTheme = AppointmentTextColor(),
            .ChromeTextTheme = ChromeTextColor()};
}

void ApplicationSettings::SetThemeColors(const QuillonColors::ThemeColors& colors)
{
    BackgroundColor.Set(colors.BackgroundColor);
    ChromeBackgroundColor.Set(colors.ChromeBackgroundColor);
    AppointmentBackgroundColor.Set(colors.AppointmentBackgroundColor);
    HeaderTextColor.Set(colors.HeaderTextColor);
    ThemeColor.Set(colors.ThemeColor);
    SelectionColor.Set(colors.SelectionColor);
    AppointmentTextColor.Set(colors.AppointmentTextTheme);
    ChromeTextColor.Set(colors.ChromeTextTheme);
}

void ApplicationSettings::Reload()
{
    // Closes the container before the cached values are forgotten; the other way round, a read in
    // between could cache an old value again.
    LocalSettings::Close();
    // Each CachedSetting of the class has to be in one of these two lists, which are separate
    // because their value types differ.
    for (auto* flag : {&ShowUnansweredInvites, &HttpsOnly, &ValidateCertificates})
        flag->Forget();
    for (auto* reminder : {&appointmentReminder_, &wholeDayReminder_, &birthdayReminder_})
        reminder->Forget();
}

DateTime ApplicationSettings::Today()
{
    return Clock::Today();
}

QString ApplicationSettings::NewApplicationID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

TimeDisplayFormat ApplicationSettings::TimeFormatOfCulture()
{
    return Culture::Uses12HourClock() ? TimeDisplayFormat::Hours12AmPm : TimeDisplayFormat::Hours24;
}

// Calls Instance, so it must not run while the settings object is still being built. A count of 0
// or 1 gives Modern, 2 or more Classic.
QuillonColors::ColorPalette ApplicationSettings::PaletteForStartCount()
{
    using enum QuillonColors::ColorPalette;
    return Instance().ApplicationStartCount() > 1 ? Classic : Modern;
}

// With more = 2 and beforeFirstStart = 8, a count of 10 gives 12, while a count of 0 gives 8.
int ApplicationSettings::StartsFromNow(int more, int beforeFirstStart)
{
    const int starts = Instance().ApplicationStartCount();
    return starts != 0 ? starts + more : beforeFirstStart;
}

} // namespace Brevant
