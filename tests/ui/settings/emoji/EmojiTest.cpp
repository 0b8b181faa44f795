#include "common/text/Emoji.h"

#include "common/settings/ApplicationSettings.h"
#include "common/settings/FavoriteEmojiSettings.h"
#include "common/text/EmojiCatalog.h"
#include "support/application/ApplicationTest.h"
#include "ui/editor/fields/FavoriteEmojiPickerVM.h"
#include "ui/settings/SettingsSideBarManager.h"
#include "ui/settings/emoji/EmojiSettingsDialog.h"
#include "ui/settings/emoji/SelectEmojiDialog.h"

namespace Brevant {
namespace {

using testing::ElementsAre;

struct CountingPage : Fennick::IMainPageHelper
{
    void ResetViewInstance() override {}
    void RestartAllViewsInstance() override { ++Rebuilds; }
    void ResetFirstDayOfWeek() override {}
    void SetBackgroundImageUri(QuillonTheming::BackgroundPicture) override {}

    int Rebuilds = 0;
};

class EmojiTest : public ApplicationTest
{
protected:
    CountingPage page;
};

TEST(EmojiCatalogTest, ReadsFullyQualifiedEmojiWithoutSkinTonesOrComponents)
{
    const QString data = "# group: Smileys & Emotion\n"
                         "1F600 ; fully-qualified # 😀 E1.0 grinning face\n"
                         "263A FE0F ; fully-qualified # ☺️ E0.6 smiling face\n"
                         "263A ; unqualified # ☺ E0.6 smiling face\n"
                         "# group: People & Body\n"
                         "1F44B ; fully-qualified # 👋 E0.6 waving hand\n"
                         "1F44B 1F3FB ; fully-qualified # 👋🏻 E1.0 waving hand: light skin tone\n"
                         "# group: Component\n"
                         "1F3FB ; fully-qualified # 🏻 E1.0 light skin tone\n"
                         "# group: Animals & Nature\n"
                         "1F412 ; fully-qualified # 🐒 E0.6 monkey\n";
    const auto groups = ParseEmojiTest(data);
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].Name, "Smileys & People");
    EXPECT_THAT(groups[0].Emojis, ElementsAre("😀", "☺️", "👋"));
    EXPECT_EQ(groups[1].Name, "Animals & Nature");
    EXPECT_THAT(groups[1].Emojis, ElementsAre("🐒"));
}

TEST(EmojiCatalogTest, PickerHasTheEightGroupsOfTheData)
{
    const SelectEmojiDialogVM picker({});
    std::vector<std::pair<QString, QString>> groups;
    qsizetype count = 0;
    for (const auto& group : picker.Groups()) {
        groups.emplace_back(group.Key, group.GroupEmoji());
        EXPECT_FALSE(group.Name.isEmpty()) << group.Key.toStdString();
        EXPECT_TRUE(group.Emojis.contains(group.GroupEmoji())) << group.Key.toStdString();
        count += group.Emojis.size();
    }
    EXPECT_THAT(groups, ElementsAre(std::pair("SmileysAndPeople", "😀"), std::pair("AnimalsAndNature", "🐒"),
                                    std::pair("FoodAndDrink", "☕"), std::pair("TravelAndPlaces", "🚗"),
                                    std::pair("Activities", "⚽"), std::pair("Objects", "💡"), std::pair("Symbols", "🔣"),
                                    std::pair("Flags", "🏴")));
    EXPECT_EQ(picker.Emojis().size(), count);
    EXPECT_GT(count, 1500);
    for (const QString& emoji : picker.Emojis()) {
        ASSERT_TRUE(IsSingleEmoji(emoji)) << emoji.toStdString();
        ASSERT_FALSE(emoji.contains(QString::fromUcs4(U"\U0001F3FB"))) << emoji.toStdString();
    }
    EXPECT_EQ(SelectEmojiDialogVM::EmojiGroupVM::GroupKeytoEmoji("Component"), "?");
    EXPECT_EQ(SelectEmojiDialogVM::GroupKey("Food & Drink"), "FoodAndDrink");
}

TEST_F(EmojiTest, ChosenFavouriteIsStoredAndReachesTheEditorsGrid)
{
    EmojiSettingsDialogVM settings(true);
    ASSERT_EQ(settings.FavoriteEmojis().size(), 16);
    EXPECT_EQ(settings.FavoriteEmojis()[0], "🏢");
    EXPECT_EQ(settings.FavoriteEmojis()[15], "🎉");
    EXPECT_EQ(settings.BirthdayEmoji(), "🎂");

    settings.OnSelectNewFavoriteEmojiCommand(5).OnSelectCommand(0);
    EXPECT_EQ(settings.FavoriteEmojis()[5], "😀");
    EXPECT_EQ(FavoriteEmojiSettings::GetEmoji(5), "😀");
    FavoriteEmojiPickerVM editorGrid;
    editorGrid.refresh();
    EXPECT_EQ(editorGrid.property("favoriteEmojis").toStringList()[5], "😀");
    EXPECT_EQ(editorGrid.property("favoriteEmojis").toStringList()[4], FavoriteEmojiSettings::GetDefault(4));

    const SelectEmojiDialogVM birthday = settings.OnSelectBirthdayEmojiCommand();
    birthday.OnSelectCommand(birthday.IndexOf("🐒"));
    EXPECT_EQ(ApplicationSettings::Instance().BirthdayEmoji(), "🐒");
}

TEST_F(EmojiTest, SwitchingEmojiRecordsOnlyAChange)
{
    EmojiSettingsDialogVM settings(true);
    const auto switches = [&] { return std::ranges::count(home.UsageEvents(), "EnableEmoji", &Report::Name); };
    EXPECT_FALSE(settings.SetEnableEmojis(true));
    EXPECT_EQ(switches(), 0);
    EXPECT_TRUE(settings.SetEnableEmojis(false));
    EXPECT_FALSE(ApplicationSettings::Instance().EnableEmojis());
    EXPECT_EQ(switches(), 1);
    EXPECT_EQ(home.UsageEvents().back().Property("Label"), "False");
}

TEST_F(EmojiTest, DialogPicksEmojiAndRebuildsTheViewsOnlyForTheBirthday)
{
    Launch();
    window.Click("Cancel"); // the account chooser
    Fennick::ShowDetached<EmojiSettingsDialog>(page, false);
    ASSERT_TRUE(window.Shows("Emoji and favourites"));
    EXPECT_EQ(window.Find("tglEnableEmojis"), nullptr);
    window.Screenshot("emoji-settings");

    window.Click("favoriteEmoji5");
    ASSERT_TRUE(window.Shows("Choose an emoji"));
    window.Click("emojiGroupAnimalsAndNature");
    window.Screenshot("emoji-picker");
    QQuickItem& grid = window.Item("emojiGrid");
    window.Wheel(window.Bounds("emojiGrid").center().toPoint(), -3);
    EXPECT_TRUE(WaitUntil([&] { return grid.property("contentY").toReal() > 0; }));
    grid.setProperty("contentY", 0);
    window.Resize(360, 720);
    window.Screenshot("emoji-picker-narrow");
    EXPECT_LE(window.Bounds("emojiGroupFlags").right(), 360);
    window.Click("emoji1"); // after the monkey's face
    ASSERT_TRUE(window.Hides("Choose an emoji"));
    EXPECT_EQ(FavoriteEmojiSettings::GetEmoji(5), "🐒");
    EXPECT_EQ(window.Item("favoriteEmoji5").property("text").toString(), "🐒");
    EXPECT_EQ(page.Rebuilds, 0);

    // Going back picks nothing.
    window.Click("btnBirthdayEmoji");
    ASSERT_TRUE(window.Shows("Choose an emoji"));
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(window.Hides("Choose an emoji"));
    EXPECT_EQ(ApplicationSettings::Instance().BirthdayEmoji(), "🎂");
    EXPECT_EQ(page.Rebuilds, 0);

    // The same emoji again writes nothing, but the views are built anew all the same.
    ApplicationSettings::Instance().BirthdayEmoji.Set("😀");
    window.Click("btnBirthdayEmoji");
    window.Click("emoji0");
    ASSERT_TRUE(window.Hides("Choose an emoji"));
    EXPECT_EQ(ApplicationSettings::Instance().BirthdayEmoji(), "😀");
    EXPECT_EQ(page.Rebuilds, 1);
}

TEST_F(EmojiTest, EditorLeadsToTheSettingsWithoutTheSwitch)
{
    LaunchWithAccount();
    window.Await(Page().GetDestinations().OpenAppointment({}));
    window.Click("btnEmoji");
    window.Click("btnEmojiOptions");
    ASSERT_TRUE(window.Shows("Emoji and favourites"));
    EXPECT_EQ(window.Find("tglEnableEmojis"), nullptr);

    window.Click("btnClose");
    ASSERT_TRUE(window.Hides("Emoji and favourites"));
    Page().GetDestinations().ShowEmojiSettingsDialog(true);
    ASSERT_TRUE(window.Shows("tglEnableEmojis"));
    window.Click("tglEnableEmojis");
    EXPECT_FALSE(ApplicationSettings::Instance().EnableEmojis());
}

TEST_F(EmojiTest, OptionsLeadToTheThemingAndEmojiDialogs)
{
    LaunchWithAccount();
    Page().GetDestinations().Settings().ShowOptionsSettings();
    window.Click("btnTheming");
    ASSERT_TRUE(window.Shows("Colours and picture"));
    // Over the side bar, the wheel still moves along the row of themes.
    QQuickItem& themes = window.Item("standardThemePicker");
    const qreal start = themes.property("contentX").toReal();
    window.Wheel(window.Bounds("standardThemePicker").center().toPoint(), -2);
    EXPECT_TRUE(WaitUntil([&] { return themes.property("contentX").toReal() != start; }));
    window.Click("btnClose");
    ASSERT_TRUE(window.Hides("Colours and picture"));
    window.Click("btnEmojiOptions");
    ASSERT_TRUE(window.Shows("Emoji and favourites"));
    EXPECT_TRUE(window.Shows("tglEnableEmojis"));
}

} // namespace
} // namespace Brevant
