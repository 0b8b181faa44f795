#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "ui/kit/theme/Contrast.h"
#include "ui/kit/theme/ThemePalette.h"
#include "ui/kit/theme/ThemeSettingsHelper.h"

namespace Fennick {
namespace {

using namespace Brevant;
using QuillonTheming::BackgroundPicture;

void ExpectReadable(const StandardTheme& theme)
{
    const auto p = ThemePalette::From(theme.Colors, theme.BackgroundPicture != BackgroundPicture::None);
    const QColor mutedCell = Mix(p.Cell, p.CellMuted, p.CellMuted.alphaF());
    const std::pair<QColor, QColor> pairs[] = {
        {p.HeaderText, p.Background},   {p.HeaderTextSecondary, p.Background},
        {p.ChromeText, p.Chrome},       {p.ChromeTextSecondary, p.Chrome},
        {p.CellText, p.Cell},           {p.CellTextSecondary, mutedCell},
        {p.SelectionText, p.Selection}, {p.ChromeText, p.ChromeCurrent},
        {p.TextSecondary, p.Surface},   {p.Accent, p.Surface},
        {p.AccentText, p.Accent},       {p.AccentText, p.Danger},
    };
    for (const auto& pair : pairs)
        EXPECT_GE(ContrastRatio(pair.first, pair.second), kReadable) << "pair " << &pair - pairs;
}

TEST(ThemeTest, TextIsReadableInEveryStandardTheme)
{
    ASSERT_NEAR(ContrastRatio("#767676", Qt::white), 4.54, 0.01);
    ASSERT_EQ(StandardThemes().size(), 22U);
    for (const StandardTheme& theme : StandardThemes()) {
        SCOPED_TRACE(*TryGetStandardTheme(theme) + 1);
        ExpectReadable(theme);
    }
}

TEST(ThemeTest, TextIsReadableWhenOneColourIsChosenForEverything)
{
    for (const QColor& color : QuillonColors::AllColors()) {
        SCOPED_TRACE(color.name().toStdString());
        ExpectReadable({{color, color, color, color, color, color}});
    }
}

struct CountingPage : IMainPageHelper
{
    void ResetViewInstance() override {}
    void RestartAllViewsInstance() override { ++Rebuilds; }
    void ResetFirstDayOfWeek() override {}
    void SetBackgroundImageUri(BackgroundPicture picture) override { Picture = picture; }

    int Rebuilds = 0;
    BackgroundPicture Picture = BackgroundPicture::None;
};

TEST(ThemeTest, ChangesAreStoredAndRebuildTheViewsOnlyForColours)
{
    const TemporaryHome home;
    CountingPage page;
    ThemeSettingsHelper helper(page);
    EXPECT_EQ(TryGetStandardTheme(helper.Stored()), 3);

    StandardTheme theme = StandardThemes()[10];
    helper.Change(theme);
    helper.Change(theme);
    EXPECT_EQ(TryGetStandardTheme(helper.Stored()), 10);
    EXPECT_EQ(QuillonColors::Theme(), theme.Colors);
    EXPECT_EQ(page.Rebuilds, 1);

    theme.BackgroundPicture = BackgroundPicture::Planet;
    helper.Change(theme);
    EXPECT_EQ(TryGetStandardTheme(helper.Stored()), std::nullopt);
    EXPECT_EQ(page.Picture, BackgroundPicture::Planet);
    EXPECT_EQ(page.Rebuilds, 1);
    QuillonColors::InitializeThemeColors({});
}

} // namespace
} // namespace Fennick
