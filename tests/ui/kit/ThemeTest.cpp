#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "ui/kit/theme/Contrast.h"
#include "ui/kit/theme/ThemePalette.h"
#include "ui/kit/theme/ThemeSettingsHelper.h"

#include <QImageReader>
#include <QSet>
#include <map>

namespace Fennick {
namespace {

using namespace Brevant;
using QuillonTheming::BackgroundPicture;

void ExpectReadable(const StandardTheme& theme)
{
    const bool hasPicture = theme.BackgroundPicture != BackgroundPicture::None;
    const auto p = ThemePalette::From(theme.Colors, hasPicture);
    const QColor mutedCell = Mix(p.CellSeen, p.CellMuted, p.CellMuted.alphaF());
    const QColor accentSeen = Mix(p.Surface, p.Accent, p.Accent.alphaF());
    const std::pair<QColor, QColor> pairs[] = {
        {p.ChromeText, p.ChromeSeen},
        {p.ChromeTextSecondary, p.ChromeSeen},
        {p.CellText, p.CellSeen},
        {p.CellTextSecondary, mutedCell},
        {p.ChromeText, p.ChromeCurrent},
        {p.TextSecondary, p.Surface},
        {p.AccentInk, p.Surface},
        {p.AccentText, accentSeen},
        {p.DangerText, p.Danger},
        {p.CellTextSelected, p.CellSeen},
        {p.SurfaceTextSelected, Mix(p.Surface, p.SurfaceSelectionSoft, p.SurfaceSelectionSoft.alphaF())},
    };
    for (const auto& pair : pairs)
        EXPECT_GE(ContrastRatio(pair.first, pair.second), kReadable) << "pair " << &pair - pairs;
    if (!hasPicture) {
        for (const QColor& title : {p.HeaderText, p.HeaderTextSecondary, p.HeaderTextSelected})
            EXPECT_GE(ContrastRatio(title, p.Background), kReadable) << title.name().toStdString();
        EXPECT_GE(ContrastRatio(p.HeaderText, Mix(p.Background, p.HeaderTag, p.HeaderTag.alphaF())), kReadable);
    } else {
        // The ground is the chosen one, and the titles stand on the picture through the veil behind them, wherever
        // it is lightest or darkest.
        EXPECT_EQ(p.Background.name(), theme.Colors.BackgroundColor.name());
        for (const QColor& pixel : {QColor(Qt::white), QColor(Qt::black)}) {
            const QColor picture = Mix(p.Background, pixel, ThemePalette::kPictureOpacity);
            const QColor veiled = Mix(picture, p.PictureVeil, p.PictureVeil.alphaF());
            for (const QColor& title : {p.HeaderText, p.HeaderTextSecondary, p.HeaderTextSelected})
                EXPECT_GE(ContrastRatio(title, veiled), kReadable)
                    << title.name().toStdString() << " on " << pixel.name().toStdString();
            EXPECT_GE(ContrastRatio(p.HeaderText, Mix(veiled, p.HeaderTag, p.HeaderTag.alphaF())), kReadable);
        }
    }
    // Today's mark holds a short bold number, in the views and in the date pickers.
    EXPECT_GE(ContrastRatio(p.SelectionText, Mix(p.CellSeen, p.Selection, p.Selection.alphaF())), 3);
    EXPECT_GE(ContrastRatio(p.SurfaceSelectionText, Mix(p.Surface, p.Selection, p.Selection.alphaF())), 3);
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
        for (const auto text : {QuillonColors::TextTheme::Light, QuillonColors::TextTheme::Dark}) {
            SCOPED_TRACE(color.name(QColor::HexArgb).toStdString());
            ExpectReadable({{color, color, color, color, color, color, text, text}});
            ExpectReadable({{color, color, color, color, color, color, text, text}, BackgroundPicture::Autumn});
        }
    }
}

TEST(ThemeTest, TopBarThemeAndSelectionArePaintedAsChosen)
{
    for (const StandardTheme& theme : StandardThemes()) {
        const auto& chosen = theme.Colors;
        SCOPED_TRACE(*TryGetStandardTheme(theme) + 1);
        const auto p = ThemePalette::From(chosen, theme.BackgroundPicture != BackgroundPicture::None);
        EXPECT_EQ(p.Chrome, QColor::fromRgba((chosen.ChromeBackgroundColor.rgb() & 0xFFFFFF) | 0xCF000000));
        EXPECT_EQ(p.Accent, chosen.ThemeColor);
        EXPECT_EQ(p.Selection, chosen.SelectionColor);
        if (theme.BackgroundPicture != BackgroundPicture::None) {
            // Over a picture what lies behind the titles gives way to them, whether they read on the chosen ground
            // (the planet's dark grey) or not (the flowers' light blue on white).
            EXPECT_EQ(p.HeaderText, chosen.HeaderTextColor);
            EXPECT_EQ(p.HeaderTextSecondary, chosen.HeaderTextColor);
        }
    }
    // The fourth, a new installation's: a grey top bar, grey buttons and a red today.
    const auto p = ThemePalette::From(StandardThemes()[3].Colors, false);
    EXPECT_EQ(p.Chrome.name(QColor::HexArgb), "#cfc0c0c0");
    EXPECT_EQ(p.ChromeSeen.name(), "#cccccc");
    EXPECT_EQ(p.Accent.name(), "#696969");
    EXPECT_EQ(p.ChromeAccent.name(), "#696969");
    EXPECT_EQ(p.Selection.name(), "#ff0000");
    EXPECT_EQ(p.SelectionText, QColor(Qt::white));
}

TEST(ThemeTest, TitlesAndTheCalendarKeepTheChosenColoursWhereTextReads)
{
    struct Case
    {
        const char* name;
        QColor title, calendar;
        bool titleKept, calendarKept;
    };
    const Case cases[] = {
        {"a new installation's dim grey on white", QColor("#696969"), QColor("#eeeeee"), true, true},
        {"silver titles on white", QColor("#c0c0c0"), QColor("#eeeeee"), false, true},
        {"a calendar in a mid grey", QColor("#696969"), QColor("#696969"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuillonColors::ThemeColors chosen;
        chosen.HeaderTextColor = c.title;
        chosen.AppointmentBackgroundColor = c.calendar;
        const auto p = ThemePalette::From(chosen, false);
        EXPECT_EQ(p.HeaderText == c.title, c.titleKept) << p.HeaderText.name().toStdString();
        if (!c.titleKept) {
            EXPECT_LT(ContrastRatio(p.HeaderText, p.Background), 4.8) << "moved just far enough to read";
        }
        EXPECT_EQ(p.HeaderTextChosen, c.title);

        QColor translucent = c.calendar;
        translucent.setAlpha(0xCF);
        EXPECT_EQ(p.Cell == translucent, c.calendarKept) << p.Cell.name(QColor::HexArgb).toStdString();
        if (c.calendarKept) {
            EXPECT_EQ(p.CellSeen, Mix(p.Background, c.calendar, 0xCF / 255.0));
        } else {
            EXPECT_EQ(p.Cell.alpha(), 255);
        }
    }
    const auto p = ThemePalette::From({}, false);
    EXPECT_EQ(p.CellSeen.name(), "#f1f1f1");
}

/// The picture's pixels where the window draws it, each colour once.
QSet<QRgb> ColoursOf(BackgroundPicture picture)
{
    QImageReader reader(":" + QuillonTheming::GetBackgroundUri(picture).path());
    const QSize size = reader.size();
    reader.setScaledSize(QSize(1920, 1920 * size.height() / size.width()));
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        colours.unite(QSet<QRgb>(line, line + image.width()));
    }
    return colours;
}

TEST(ThemeTest, APicturesVeilIsMeasuredAgainstTheTonesItHolds)
{
    std::map<BackgroundPicture, QSet<QRgb>> pictures;
    for (const StandardTheme& theme : StandardThemes()) {
        if (theme.BackgroundPicture != BackgroundPicture::None && !pictures.contains(theme.BackgroundPicture))
            pictures[theme.BackgroundPicture] = ColoursOf(theme.BackgroundPicture);
    }
    // The darkest and the lightest are real pixels of the picture: none is darker or lighter.
    const auto brightness = [](QRgb pixel) { return ContrastRatio(QColor(pixel), Qt::black); };
    for (const auto& [picture, colours] : pictures) {
        SCOPED_TRACE(int(picture));
        ASSERT_GT(colours.size(), 100);
        const auto [darkest, lightest] =
            std::ranges::minmax(colours, [&](QRgb a, QRgb b) { return brightness(a) < brightness(b); });
        const PictureTones& tones = PictureTones::Of(picture);
        EXPECT_TRUE(colours.contains(tones.Darkest.rgb())) << tones.Darkest.name().toStdString();
        EXPECT_TRUE(colours.contains(tones.Lightest.rgb())) << tones.Lightest.name().toStdString();
        EXPECT_NEAR(brightness(tones.Darkest.rgb()), brightness(darkest), 1e-9);
        EXPECT_NEAR(brightness(tones.Lightest.rgb()), brightness(lightest), 1e-9);
    }

    // Wherever a title of a standard theme lies on its picture, it reads through the veil.
    for (const StandardTheme& theme : StandardThemes()) {
        if (theme.BackgroundPicture == BackgroundPicture::None)
            continue;
        SCOPED_TRACE(*TryGetStandardTheme(theme) + 1);
        const auto p = ThemePalette::From(theme.Colors, PictureTones::Of(theme.BackgroundPicture));
        double least = 21;
        for (const QRgb pixel : pictures[theme.BackgroundPicture]) {
            const QColor drawn = Mix(p.Background, QColor(pixel), ThemePalette::kPictureOpacity);
            least = std::min(least, ContrastRatio(p.HeaderText, Mix(drawn, p.PictureVeil, p.PictureVeil.alphaF())));
        }
        EXPECT_GE(least, kReadable) << "veil " << p.PictureVeil.name(QColor::HexArgb).toStdString();
    }

    // White titles over the dusky bridge need less of a veil than over a picture that may be white somewhere.
    const auto& bridge = StandardThemes()[17];
    ASSERT_EQ(bridge.BackgroundPicture, BackgroundPicture::Bridge);
    const auto measured = ThemePalette::From(bridge.Colors, PictureTones::Of(BackgroundPicture::Bridge));
    const auto anyPicture = ThemePalette::From(bridge.Colors, true);
    EXPECT_LT(measured.PictureVeil.alpha(), anyPicture.PictureVeil.alpha());
    EXPECT_EQ(measured.HeaderText, anyPicture.HeaderText);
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
