#pragma once

#include "common/colors/QuillonColors.h"
#include "common/settings/Setting.h"
#include "common/time/TimeConfiguration.h"

namespace Brevant {

/// Every preference, counter and one-time marker, shared by the application and its background
/// processes. Safe on any thread.
///
///     auto& settings = ApplicationSettings::Instance();
///     settings.DayStartHour.Set(settings.DayStartHour() + 1);
class ApplicationSettings
{
public:
    static constexpr auto CurrentAppVersion = "2021.0813";

    /// Minutes before the start; none is no reminder.
    struct ReminderSettings
    {
        std::optional<int> DefaultAppointmentReminderInMinutes;
        std::optional<int> DefaultWholeDayAppointmentReminderInMinutes;
        std::optional<int> BirthdayReminderInMinutes;

        bool operator==(const ReminderSettings&) const = default;
    };

    static ApplicationSettings& Instance();

    /// For a key that belongs to another component; see `SettingForm` for the types.
    template <class T>
    T GetSetting(const QString& key, const T& defaultValue) const
    {
        return Setting<T>(key, defaultValue)();
    }

    template <class T>
    void SetSetting(const QString& key, const T& value)
    {
        Setting<T>(key, value).Set(value);
    }

    ReminderSettings Reminders() const;
    void SetReminders(const ReminderSettings& reminders);

    /// The eight settings of the theme together.
    QuillonColors::ThemeColors ThemeColors() const;
    void SetThemeColors(const QuillonColors::ThemeColors& colors);

    /// Forgets what is held in memory and opens the container again.
    void Reload();

    // The installation
    Setting<DateTime> FirstStartupDateTime{"FirstStartupDateTime", &Today};
    Setting<QString> ApplicationID{"ApplicationID", &NewApplicationID};
    Setting<QString> ApplicationSettingsVersion{"ApplicationSettingsVersion", QString(CurrentAppVersion)};
    Setting<int> ApplicationStartCount{"ApplicationStartCount", 0};
    Setting<int> AppointmentOpenCount{"AppointmentOpenCount", 0};
    Setting<int> ShowMSDeprecatedAPI{"ShowMSDeprecatedAPI", 0};
    Setting<bool> DebugIsOn{"DebugIsOn", false};

    // Start-up dialogs and one-time repairs
    Setting<bool> ShowNewFeaturesDialog{"ShowNewFeaturesDialog", true};
    Setting<bool> ShowPromoDialogs{"ShowPromoDialogs", true};
    Setting<bool> HasResetOutlookBug{"HasResetOutlookBug20200925", false};
    Setting<bool> HasDeletedGoogleDeprecatedContacts{"HasDeletedGoogleDeprecatedContactsV2", false};
    Setting<bool> UseNewCaldavAccountId{"UseNewCaldavAccountId", false};
    /// The day on which the series that repeat within a day were last made anew about today; never at first, so that
    /// the first synchronisation makes anew what an earlier version kept of them.
    Setting<DateTime> SeriesWithinADayRenewed{"SeriesWithinADayRenewed", DateTime::MinValue()};

    // Views
    Setting<DayOfWeek> FirstDayOfWeek{"FirstDayOfWeek", DayOfWeek::Monday};
    Setting<Brevant::TimeDisplayFormat> TimeDisplayFormat{"TimeDisplayFormat", &TimeFormatOfCulture};
    Setting<int> DayStartHour{"DayStartHour", 7};
    Setting<bool> ShowWeeknumbers{"ShowWeeknumbers", true};
    CachedSetting<bool> ShowUnansweredInvites{"ShowUnansweredInvites", false};
    Setting<bool> SettingsMenuVisible{"SettingsMenuVisible", true};
    Setting<bool> ShowEmptyDaysInListView{"ShowEmptyDaysInListView", true};
    Setting<bool> FollowCurrentDay{"FollowCurrentDay", false};
    Setting<bool> HighlightWholeCurrentDay{"HighlightWholeCurrentDay", false};
    Setting<bool> RoundedCorners{"RoundedCorners", true};
    Setting<std::vector<int>> ExcludedCategories{"ExcludedCategories", std::vector<int>()};
    /// The width and height that the window last had of its own, while it neither filled the screen nor was made
    /// small, up to when it was closed; empty before then.
    Setting<std::vector<int>> WindowSize{"WindowSize", std::vector<int>()};
    /// Whether the window filled its screen when it was last closed, and the name of the screen that it was on: one
    /// that filled it fills it again, where that screen is still there.
    Setting<bool> WindowMaximized{"WindowMaximized", false};
    Setting<QString> WindowScreen{"WindowScreen", QString()};

    // Appointments
    Setting<std::optional<QString>> DefaultCalendarID{"DefaultCalendarID", std::optional<QString>()};
    Setting<int> DefaultAppointmentLengthInMinutes{"DefaultAppointmentLengthInMinutes", 60};
    Setting<bool> Suggestions{"Suggestions", true};
    Setting<bool> EnableEmojis{"EnableEmojis", true};
    Setting<QString> BirthdayEmoji{"BirthdayEmoji", QString("🎂")};
    Setting<QString> HomeAddress{"HomeAddress", QString()};
    Setting<QString> WorkAddress{"WorkAddress", QString()};
    Setting<QString> OtherAddress{"OtherAddress", QString()};

    // Colours
    Setting<QuillonColors::ColorPalette> ColorPalette{"ColorPalette", &PaletteForStartCount};
    Setting<int> BirthdayColorID{"BirthdayColorID", 22};
    Setting<int> TaskColorID{"TaskColorID", 17};
    Setting<QColor> BackgroundColor{"Color1", kDefaultTheme.BackgroundColor};
    Setting<QColor> ChromeBackgroundColor{"Color2", kDefaultTheme.ChromeBackgroundColor};
    Setting<QColor> AppointmentBackgroundColor{"Color3", kDefaultTheme.AppointmentBackgroundColor};
    Setting<QColor> HeaderTextColor{"Color4", kDefaultTheme.HeaderTextColor};
    Setting<QColor> ThemeColor{"Color5", kDefaultTheme.ThemeColor};
    Setting<QColor> SelectionColor{"SelectionColor", kDefaultTheme.SelectionColor};
    Setting<QuillonColors::TextTheme> AppointmentTextColor{"AppointmentTextColor", kDefaultTheme.AppointmentTextTheme};
    Setting<QuillonColors::TextTheme> ChromeTextColor{"ChromeTextColor", kDefaultTheme.ChromeTextTheme};
    /// The name of a `QuillonTheming::BackgroundPicture`.
    Setting<QString> BackgroundImageUri{"BackgroundImageUri", QString("None")};

    // Synchronisation; an interval of none means never
    Setting<std::optional<int>> BackgroundSyncIntervalInMinutes{"BackgroundSyncIntervalInMinutes", 1440};
    Setting<std::optional<int>> ICloudBackgroundSyncIntervalInMinutes{"ICloudBackgroundSyncIntervalInMinutes", 480};
    Setting<std::optional<int>> CaldavBackgroundSyncIntervalInMinutes{"CaldavBackgroundSyncIntervalInMinutes", 480};
    Setting<std::optional<int>> WebcalBackgroundSyncIntervalInMinutes{"WebcalBackgroundSyncIntervalInMinutes", 1440};
    Setting<int> MaxHistoryDataInMonths{"MaxHistoryDataInMonths", 6};
    CachedSetting<bool> HttpsOnly{"HttpsOnly", false};
    CachedSetting<bool> ValidateCertificates{"ValidateCertificates", true};
    /// The push channel that the notification relay last accepted.
    Setting<QString> ChannelUri{"ChannelUri", QString()};

    // Tile and tasks
    Setting<bool> HideBirthdaysOnLiveTile{"HideBirthdaysOnLiveTile", false};
    Setting<bool> HideTasksOnLiveTile{"HideTasksOnLiveTile", false};
    Setting<std::optional<QUuid>> TaskListIdInbox{"TaskListIdInbox", std::optional<QUuid>()};

    // Reserved: nothing reads these at present
    Setting<int> LastSortType{"LastSortType", 2};
    Setting<bool> OtherPlatformsDialogShown{"OtherPlatformsDialogShown", false};
    Setting<bool> BackgroundPictureVisible{"BackgroundPictureVisible", true};
    Setting<int> ApplicationStartCountTranslatorRequest{"ApplicationStartCountTranslatorRequest",
                                                        [] { return StartsFromNow(2, 8); }};
    Setting<int> ApplicationStartCountFacebookLikeRequest{"ApplicationStartCountFacebookLikeRequest",
                                                          [] { return StartsFromNow(5, 20); }};

private:
    static constexpr QuillonColors::ThemeColors kDefaultTheme{};

    ApplicationSettings();

    static DateTime Today();
    static QString NewApplicationID();
    static Brevant::TimeDisplayFormat TimeFormatOfCulture();
    static QuillonColors::ColorPalette PaletteForStartCount();
    static int StartsFromNow(int more, int beforeFirstStart);

    CachedSetting<std::optional<int>> appointmentReminder_{"DefaultAppointmentReminderInMinutes", 15};
    CachedSetting<std::optional<int>> wholeDayReminder_{"DefaultWholeDayAppointmentReminderInMinutes", 720};
    CachedSetting<std::optional<int>> birthdayReminder_{"BirthdayReminderInMinutes", 360};
};

} // namespace Brevant
