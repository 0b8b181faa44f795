#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "support/application/ApplicationTest.h"
#include "ui/kit/theme/Theme.h"
#include "ui/settings/theming/ThemingDialog.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Brevant {
namespace {

using Fennick::StandardThemes;
using QuillonTheming::BackgroundPicture;

struct CountingPage : Fennick::IMainPageHelper
{
    void ResetViewInstance() override {}
    void RestartAllViewsInstance() override { ++Rebuilds; }
    void ResetFirstDayOfWeek() override {}
    void SetBackgroundImageUri(BackgroundPicture picture) override { Pictures.push_back(picture); }

    int Rebuilds = 0;
    std::vector<BackgroundPicture> Pictures;
};

class ThemingTest : public ApplicationTest
{
protected:
    ~ThemingTest() override { QuillonColors::InitializeThemeColors({}); }

    /// Where the dialog offers a colour: in the table by hue, counting a colour of two names once.
    int IndexOf(const QColor& color) const
    {
        std::vector<QRgb> offered;
        for (const QColor& known : QuillonColors::GetSortedColorsByHue()) {
            if (std::ranges::count(offered, known.rgba()) == 0)
                offered.push_back(known.rgba());
        }
        return int(std::ranges::find(offered, color.rgba()) - offered.begin());
    }

    CountingPage page;
};

TEST_F(ThemingTest, FreshInstallationShowsTheFourthThemeAndOneChangeWritesOneSlot)
{
    ThemingVM vm(page);
    EXPECT_EQ(vm.property("standardThemes").toList().size(), 22);
    EXPECT_EQ(vm.property("backgroundPictures").toList().size(), 15);
    EXPECT_EQ(vm.property("backgroundPictures").toList()[0].toMap()["uri"].toUrl(), QUrl());
    EXPECT_EQ(vm.property("checkedTheme").toInt(), 3);
    // Each colour is offered once, by a name of its own, and the transparent one does not pass for white.
    const QStringList names = vm.property("colorNames").toStringList();
    EXPECT_EQ(names.size(), vm.property("colors").toList().size());
    EXPECT_EQ(names.count("White"), 1);
    EXPECT_EQ(names.count("Aqua"), 1); // also called cyan
    EXPECT_EQ(names.count("Transparent"), 1);
    EXPECT_EQ(names.count(QString()), 0);
    EXPECT_EQ(QSet(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names[IndexOf("#c0c0c0")], "Silver");
    EXPECT_EQ(names[IndexOf("#346bc5")], "Sapphire");
    const QList<int> selection = vm.property("selection").value<QList<int>>();
    ASSERT_EQ(selection.size(), 8);
    EXPECT_EQ(selection[ThemingVM::ChromeBackgroundColor], IndexOf("#c0c0c0"));
    EXPECT_EQ(selection[ThemingVM::AppointmentTextColor], 0); // light
    EXPECT_EQ(selection[ThemingVM::ChromeTextColor], 1);      // dark

    // The colour that is stored already changes nothing.
    vm.choose(ThemingVM::ChromeBackgroundColor, IndexOf("#c0c0c0"));
    vm.choose(ThemingVM::ChromeTextColor, 1);
    EXPECT_EQ(page.Rebuilds, 0);

    // Theme 1 differs from theme 4 only in the chrome colour.
    vm.choose(ThemingVM::ChromeBackgroundColor, IndexOf("#eeeeee"));
    EXPECT_EQ(page.Rebuilds, 1);
    EXPECT_EQ(vm.property("checkedTheme").toInt(), 0);
    EXPECT_EQ(ApplicationSettings::Instance().ChromeBackgroundColor(), QColor("#eeeeee"));
    EXPECT_EQ(QuillonColors::Theme().ChromeBackgroundColor, QColor("#eeeeee"));

    vm.choose(ThemingVM::SelectionColor, IndexOf("#0000ff"));
    EXPECT_EQ(vm.property("checkedTheme").toInt(), -1);
    EXPECT_EQ(page.Rebuilds, 2);

    // Out of range, as a list without a choice reports it.
    vm.choose(ThemingVM::SelectionColor, -1);
    vm.choose(ThemingVM::ChromeTextColor, 2);
    EXPECT_EQ(page.Rebuilds, 2);
}

TEST_F(ThemingTest, ChosenColoursThatWouldNotReadAreMovedOnlyWhereTheyAreText)
{
    ThemingVM vm(page);
    vm.choose(ThemingVM::ChromeTextColor, 0); // light text on a silver bar
    vm.choose(ThemingVM::ThemeColor, IndexOf("#87cefa"));
    window.Settle();
    const Fennick::Theme& theme = Fennick::Theme::Instance();
    EXPECT_EQ(theme.property("chromeText").value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(theme.property("accent").value<QColor>(), QColor("#87cefa"));
    EXPECT_NE(theme.property("accentInk").value<QColor>(), QColor("#87cefa"));
}

TEST_F(ThemingTest, PictureAloneIsShownWithoutRebuildingTheViews)
{
    ThemingVM vm(page);
    vm.chooseBackgroundPicture(int(BackgroundPicture::Water));
    vm.chooseBackgroundPicture(int(BackgroundPicture::Water));
    EXPECT_EQ(page.Pictures, std::vector{BackgroundPicture::Water});
    EXPECT_EQ(page.Rebuilds, 0);
    EXPECT_EQ(ApplicationSettings::Instance().BackgroundImageUri(), "Water");
    // Theme 4 has no picture, so it is no longer the one in use.
    EXPECT_EQ(vm.property("checkedTheme").toInt(), -1);
    EXPECT_EQ(vm.property("selectedBackgroundPicture").toInt(), int(BackgroundPicture::Water));
}

TEST_F(ThemingTest, StandardThemeIsAppliedOnceAndSurvivesARestart)
{
    Launch();
    {
        ThemingVM vm(page);
        auto applying = vm.ChangeStandardTheme(10);
        EXPECT_TRUE(vm.property("inProgress").toBool());
        vm.choose(ThemingVM::SelectionColor, IndexOf("#0000ff")); // ignored while the theme is applied
        window.Await(applying);
        EXPECT_FALSE(vm.property("inProgress").toBool());
        EXPECT_EQ(vm.property("checkedTheme").toInt(), 10);
        EXPECT_EQ(page.Rebuilds, 1);
        EXPECT_EQ(page.Pictures, std::vector{BackgroundPicture::Frog});

        // The theme in use already: nothing to write.
        window.Await(vm.ChangeStandardTheme(10));
        EXPECT_EQ(page.Rebuilds, 1);
    }
    home.Restart();
    EXPECT_EQ(Fennick::TryGetStandardTheme(Fennick::ThemeSettingsHelper::Stored()), 10);
    EXPECT_EQ(ThemingVM(page).property("checkedTheme").toInt(), 10);
}

TEST_F(ThemingTest, ExportWritesTheThemeAsATableRow)
{
    const QString expected = "var Theme = new StandardTheme\n"
                             "{\n"
                             "Color1 = Color.FromArgb(255, 255, 255, 255),\n"
                             "Color2 = Color.FromArgb(255, 192, 192, 192),\n"
                             "Color3 = Color.FromArgb(255, 238, 238, 238),\n"
                             "Color4 = Color.FromArgb(255, 105, 105, 105),\n"
                             "Color5 = Color.FromArgb(255, 105, 105, 105),\n"
                             "SelectionColor = Color.FromArgb(255, 255, 0, 0),\n"
                             "AppointmentTextColor = QuillonColors.TextTheme.Light,\n"
                             "ChromeTextColor = QuillonColors.TextTheme.Dark,\n"
                             "BackgroundPicture = QuillonTheming.BackgroundPicture.None\n"
                             "};";
    EXPECT_EQ(ThemingVM::ExportText(StandardThemes()[3]), expected);
    EXPECT_THAT(ThemingVM::ExportText(StandardThemes()[19]).toStdString(),
                testing::HasSubstr("AppointmentTextColor = QuillonColors.TextTheme.Dark,\n"
                                   "ChromeTextColor = QuillonColors.TextTheme.Dark,\n"
                                   "BackgroundPicture = QuillonTheming.BackgroundPicture.Planet\n};"));
}

TEST_F(ThemingTest, DialogAppliesWhatIsClickedAndTracesTheThemeOnClosing)
{
    Launch();
    window.Click("Cancel"); // the account chooser
    Fennick::ShowDetached<ThemingDialog>(page);
    ASSERT_TRUE(window.Shows("Colours and picture"));
    EXPECT_EQ(page.Rebuilds, 0); // filling the lists writes nothing
    window.Screenshot("theming-dialog");

    window.Click("standardTheme2");
    ASSERT_TRUE(WaitUntil([&] { return page.Rebuilds == 1; }));
    EXPECT_EQ(Fennick::TryGetStandardTheme(Fennick::ThemeSettingsHelper::Stored()), 2);
    const QString chrome = "cbo" + QString::number(ThemingVM::ChromeBackgroundColor);
    EXPECT_EQ(window.Item(chrome).property("displayText").toString(), "Hot pink");
    window.Click("backgroundPicture13");
    EXPECT_EQ(page.Pictures.back(), BackgroundPicture::Planet);

    window.Click("btnExportTheme");
    EXPECT_THAT(QGuiApplication::clipboard()->text().toStdString(),
                testing::HasSubstr("BackgroundPicture = QuillonTheming.BackgroundPicture.Planet"));

    window.Click("btnClose");
    ASSERT_TRUE(window.Hides("Colours and picture"));
    const auto events = home.UsageEvents();
    const auto traced = std::ranges::find(events, "SelectedTheme", &Report::Name);
    ASSERT_NE(traced, events.end());
    EXPECT_EQ(traced->Property("Label"), "UNKNOWN");
}

TEST_F(ThemingTest, DialogIsNoTallerThanItsContentOnALargeScreen)
{
    Launch();
    window.Click("Cancel"); // the account chooser
    window.Resize(2560, 1440);
    Fennick::ShowDetached<ThemingDialog>(page);
    ASSERT_TRUE(window.Shows("Colours and picture"));
    const double gap = window.Bounds("btnClose").top() - window.Bounds("backgroundPicture14").bottom();
    EXPECT_LE(gap, 3 * Fennick::Theme::kSpaceM);
}

TEST_F(ThemingTest, TheStripOpensWithTheChosenThemeWholeInView)
{
    Launch();
    window.Click("Cancel"); // the account chooser
    for (const int theme : {3, 13, 21}) {
        window.Await(ThemingVM(page).ChangeStandardTheme(theme));
        auto& dialog = Fennick::ShowDetached<ThemingDialog>(page);
        ASSERT_TRUE(window.Shows("Colours and picture"));
        const QString chosen = "standardTheme" + QString::number(theme);
        ASSERT_TRUE(window.Shows(chosen)) << theme;
        const QRectF picker = window.Bounds("standardThemePicker");
        EXPECT_TRUE(picker.contains(window.Bounds(chosen).adjusted(-3, -3, 3, 3))) << theme; // with its ring
        if (theme == 3) {
            EXPECT_TRUE(picker.contains(window.Bounds("standardTheme0"))); // the row is not scrolled
        }
        // The scroll bar keeps clear of the rings, pointer or not.
        const QRectF bar = window.Bounds("standardThemeScrollBar");
        EXPECT_GE(bar.top(), window.Bounds(chosen).bottom() + 3 + 1) << theme;
        EXPECT_LE(bar.bottom(), picker.bottom()) << theme;
        dialog.close();
        ASSERT_TRUE(window.Hides("Colours and picture"));
    }
}

TEST_F(ThemingTest, EveryStandardThemeFitsANarrowWindow)
{
    LaunchWithAccount();
    for (int theme = 0; theme < int(StandardThemes().size()); ++theme) {
        window.Await(ThemingVM(Page()).ChangeStandardTheme(theme));
        window.Settle();
        window.Screenshot(QString("theme-%1").arg(theme + 1));
        EXPECT_EQ(Fennick::TryGetStandardTheme(Fennick::ThemeSettingsHelper::Stored()), theme);
    }
    window.Resize(360, 720);
    Fennick::ShowDetached<ThemingDialog>(page);
    ASSERT_TRUE(window.Shows("Colours and picture"));
    for (const QString name : {"btnClose", "btnExportTheme", "standardThemePicker"}) {
        const QRectF bounds = window.Bounds(name);
        EXPECT_GE(bounds.left(), 0) << name.toStdString();
        EXPECT_LE(bounds.right(), 360) << name.toStdString();
    }
    window.Screenshot("theming-dialog-narrow");
}

} // namespace
} // namespace Brevant
