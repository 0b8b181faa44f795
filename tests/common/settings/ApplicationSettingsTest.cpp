#include "common/settings/ApplicationSettings.h"

#include "common/errors/Exception.h"
#include "common/settings/FavoriteEmojiSettings.h"
#include "common/settings/ViewSettings.h"
#include "common/time/Culture.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

struct SettingsTest : testing::Test
{
    static SettingValue Stored(const QString& key) { return LocalSettings::Container()->Find(key).value(); }
    static QString StoredText(const QString& key) { return std::get<QString>(Stored(key)); }

    TemporaryHome home;
    ApplicationSettings& settings = ApplicationSettings::Instance();
};

TEST_F(SettingsTest, TheDefaultSeenFirstStays)
{
    EXPECT_EQ(settings.GetSetting("Count", 7), 7);
    settings.ApplicationStartCount.Set(1);
    EXPECT_EQ(settings.ColorPalette(), QuillonColors::ColorPalette::Modern);
    EXPECT_EQ(settings.TimeDisplayFormat(), TimeDisplayFormat::Hours12AmPm);
    const QString id = settings.ApplicationID();

    settings.ApplicationStartCount.Set(2);
    Culture::Override(QLocale("fr_CA"));
    home.Restart();
    EXPECT_EQ(settings.GetSetting("Count", 8), 7);
    EXPECT_EQ(settings.ColorPalette(), QuillonColors::ColorPalette::Modern);
    EXPECT_EQ(settings.ApplicationID(), id);

    LocalSettings::ClearSetting("ColorPalette");
    LocalSettings::ClearSetting("TimeDisplayFormat");
    EXPECT_EQ(settings.ColorPalette(), QuillonColors::ColorPalette::Classic);
    EXPECT_EQ(settings.TimeDisplayFormat(), TimeDisplayFormat::Hours24);
}

TEST_F(SettingsTest, NoValueSurvivesARestart)
{
    settings.BackgroundSyncIntervalInMinutes.Set(std::nullopt);
    settings.SetReminders({std::nullopt, 0, 30});
    home.Restart();
    EXPECT_EQ(settings.BackgroundSyncIntervalInMinutes(), std::nullopt);
    EXPECT_EQ(settings.Reminders(), (ApplicationSettings::ReminderSettings{std::nullopt, 0, 30}));
    EXPECT_EQ(StoredText("BackgroundSyncIntervalInMinutes"), "null");
    EXPECT_EQ(settings.GetSetting("BackgroundSyncIntervalInMinutes", 5), 0);
}

TEST_F(SettingsTest, ValuesHaveTheirStoredForms)
{
    const QuillonColors::ThemeColors theme{.SelectionColor = QColor(0xAB, 0, 0x0C, 0x80)};
    settings.SetThemeColors(theme);
    settings.FirstDayOfWeek.Set(DayOfWeek::Saturday);
    settings.ExcludedCategories.Set({3, -2, 101});
    const DateTime moment = At("2021-08-13 10:15:30Z");
    EXPECT_EQ(LocalSettings::SetUtcDateTime("When", moment.AddMilliseconds(750)), moment);

    EXPECT_EQ(StoredText("SelectionColor"), "#80AB000C");
    EXPECT_EQ(Stored("ChromeTextColor"), SettingValue(std::uint8_t(2)));
    EXPECT_EQ(StoredText("FirstDayOfWeek"), "Saturday");
    EXPECT_EQ(StoredText("ExcludedCategories"), "3,-2,101");
    EXPECT_EQ(StoredText("When"), "2021-08-13T10:15:30Z");

    EXPECT_EQ(settings.ThemeColors(), theme);
    EXPECT_THAT(settings.ExcludedCategories(), testing::ElementsAre(3, -2, 101));
    EXPECT_EQ(LocalSettings::GetUtcDateTime("When")->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(LocalSettings::GetUtcDateTime("Never"), std::nullopt);
}

TEST_F(SettingsTest, AMalformedValueFailsAndIsNotRepaired)
{
    for (const char* key : {"FirstDayOfWeek", "DayStartHour", "Color1", "FirstStartupDateTime", "ExcludedCategories"})
        settings.SetSetting(key, QString("monday"));
    EXPECT_THROW(settings.FirstDayOfWeek(), FormatException);
    EXPECT_THROW(settings.DayStartHour(), FormatException);
    EXPECT_THROW(settings.BackgroundColor(), FormatException);
    EXPECT_THROW(settings.FirstStartupDateTime(), FormatException);
    EXPECT_THROW(settings.ExcludedCategories(), FormatException);
    EXPECT_EQ(StoredText("FirstDayOfWeek"), "monday");
}

TEST_F(SettingsTest, TheViewFilterIsStoredAndAnnouncesRealChanges)
{
    ViewSettings filter;
    int changes = 0;
    const auto subscription = filter.ExcludedCategoriesChanged.Subscribe([&] { changes += !filter.IsChecked(17); });
    filter.SetState(17, false);
    filter.SetState(17, false);
    EXPECT_EQ(StoredText("ExcludedCategories"), "17");
    EXPECT_EQ(changes, 1);
    filter.SetState(17, true);
    EXPECT_EQ(StoredText("ExcludedCategories"), "");
}

TEST_F(SettingsTest, FavouriteEmojiAreAddressedByColumnAndRow)
{
    EXPECT_EQ(FavoriteEmojiSettings::GetEmoji(3, 1), "\U0001F3B5");
    FavoriteEmojiSettings::SetEmoji(3, 1, "🎸");
    EXPECT_EQ(StoredText("FavoriteEmoji_7"), "🎸");
    EXPECT_THROW(FavoriteEmojiSettings::GetEmoji(16), ArgumentException);
}

} // namespace
} // namespace Brevant
