#include "common/settings/ApplicationSettings.h"
#include "support/application/ApplicationTest.h"
#include "ui/kit/theme/Contrast.h"
#include "ui/kit/theme/StandardTheme.h"
#include "ui/kit/theme/Theme.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickItem>
#include <cmath>

namespace Brevant {
namespace {

struct WindowColoursTest : ApplicationTest
{
    ~WindowColoursTest() override
    {
        QuillonColors::InitializeThemeColors({});
        Fennick::Theme::Instance().SetBackgroundPicture(QuillonTheming::BackgroundPicture::None);
    }

    /// A text or an icon drawn straight on what lies behind the views, and where.
    struct Ink
    {
        QQuickItem* Item;
        QColor Color;
        QRect Box;
    };

    static const Fennick::ThemePalette& palette() { return Fennick::Theme::Instance().Palette(); }

    /// Every text and icon in a title's colour in the band of titles above the view's pages.
    std::vector<Ink> TitleInks()
    {
        QRect band = window.Bounds("imgBackground").toAlignedRect();
        band.setHeight(Fennick::Theme::kTitlesHeight);
        return InksIn(band);
    }

    /// Every text and icon in a title's colour that lies in `shown`.
    std::vector<Ink> InksIn(const QRect& shown)
    {
        const auto& palette = Fennick::Theme::Instance().Palette();
        const QColor titles[] = {palette.HeaderText, palette.HeaderTextSecondary, palette.HeaderTextSelected};
        std::vector<Ink> inks;
        std::function<void(QQuickItem*, double)> visit = [&](QQuickItem* item, double opacity) {
            opacity *= item->opacity();
            if (!item->isVisible() || opacity < 1)
                return;
            const QString type = item->metaObject()->className();
            const QColor color = item->property("color").value<QColor>();
            const bool drawsInk = item->inherits("QQuickText") || type.startsWith("Icon_QMLTYPE");
            const QRect box = item->mapRectToScene(item->boundingRect()).toAlignedRect() & shown;
            if (drawsInk && std::ranges::count(titles, color) > 0 && !box.isEmpty())
                inks.push_back({item, color, box});
            for (QQuickItem* child : item->childItems())
                visit(child, opacity);
        };
        visit(window.Window().contentItem(), 1);
        return inks;
    }

    /// The window with the views hidden: what lies behind them, and the top bar and the menu.
    QImage BackdropAlone()
    {
        QQuickItem* backdrop = window.Item("imgBackground").parentItem();
        QList<QQuickItem*> above = backdrop->parentItem()->childItems();
        above.erase(above.begin(), std::ranges::find(above, backdrop) + 1);
        for (QQuickItem* item : above)
            item->setOpacity(0);
        window.Settle();
        const QImage drawn = window.Window().grabWindow();
        for (QQuickItem* item : above)
            item->setOpacity(1);
        window.Settle();
        return drawn;
    }

    /// The picture as the theme's preview draws it, over the chosen background colour, filling `size` as the window
    /// fills it.
    static QImage AsPreviewed(QuillonTheming::BackgroundPicture picture, const QColor& ground, QSize size)
    {
        QImageReader reader(":" + QuillonTheming::GetBackgroundUri(picture).path());
        const QSize full = reader.size();
        reader.setScaledSize(QSize(1920, 1920 * full.height() / full.width()));
        const QImage scaled = reader.read().scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        QImage previewed(size, QImage::Format_RGB32);
        previewed.fill(ground);
        QPainter painter(&previewed);
        painter.setOpacity(Fennick::ThemePalette::kPictureOpacity);
        painter.drawImage(
            QPoint(0, 0), scaled,
            QRect(QPoint((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2), size));
        return previewed;
    }

    /// How far apart the light and the dark parts of an area lie: the relative luminance of its lightest twentieth
    /// less that of its darkest.
    static double LuminanceSpread(const QImage& image, const QRect& area)
    {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        std::vector<double> luminances;
        for (int y = area.top(); y <= area.bottom(); y += 2) {
            for (int x = area.left(); x <= area.right(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                luminances.push_back(0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue()));
            }
        }
        const auto at = [&](double share) {
            const auto n = luminances.begin() + std::ptrdiff_t(share * double(luminances.size() - 1));
            std::ranges::nth_element(luminances, n);
            return *n;
        };
        return at(0.95) - at(0.05);
    }

    /// What is drawn behind the inks, with them hidden.
    QImage Behind(const std::vector<Ink>& inks)
    {
        for (const Ink& ink : inks)
            ink.Item->setOpacity(0);
        window.Settle();
        const QImage behind = window.Window().grabWindow();
        for (const Ink& ink : inks)
            ink.Item->setOpacity(1);
        window.Settle();
        return behind;
    }

    /// The least contrast of each ink with what is drawn behind it anywhere in its box.
    static std::vector<double> ContrastBehind(const std::vector<Ink>& inks, const QImage& behind)
    {
        std::vector<double> least;
        for (const Ink& ink : inks) {
            double ratio = 21;
            for (int y = ink.Box.top(); y <= ink.Box.bottom(); ++y) {
                for (int x = ink.Box.left(); x <= ink.Box.right(); ++x)
                    ratio = std::min(ratio, Fennick::ContrastRatio(ink.Color, behind.pixelColor(x, y)));
            }
            least.push_back(ratio);
        }
        return least;
    }

    /// The pixel of the ink's box that stands out most from what is behind it: where the ink covers it wholly.
    static QColor Strongest(const Ink& ink, const QImage& drawn, const QImage& behind)
    {
        QColor strongest;
        double most = 0;
        for (int y = ink.Box.top(); y <= ink.Box.bottom(); ++y) {
            for (int x = ink.Box.left(); x <= ink.Box.right(); ++x) {
                const double ratio = Fennick::ContrastRatio(drawn.pixelColor(x, y), behind.pixelColor(x, y));
                if (ratio > most) {
                    most = ratio;
                    strongest = drawn.pixelColor(x, y);
                }
            }
        }
        return strongest;
    }

    /// The colour drawn a few pixels inside the item's left edge, halfway down.
    QColor DrawnInside(const QString& name)
    {
        const QRectF bounds = window.Bounds(name);
        return window.Window().grabWindow().pixelColor(QPoint(int(bounds.left()) + 4, int(bounds.center().y())));
    }

    /// Within one step of rounding.
    static bool Near(const QColor& drawn, const QColor& expected)
    {
        return std::abs(drawn.red() - expected.red()) <= 1 && std::abs(drawn.green() - expected.green()) <= 1 &&
               std::abs(drawn.blue() - expected.blue()) <= 1;
    }
};

TEST_F(WindowColoursTest, TopBarButtonAndTodayAreDrawnInTheChosenColours)
{
    struct Case
    {
        int theme;
        const char* chromeSeen; // the chrome at alpha 0xCF over the background
        const char* add;        // the theme colour, or the top bar's text where that would not show on it
        const char* calendar;   // the calendar's colour at alpha 0xCF over the background
    };
    // A new installation's theme, grey on white with a red today, and the dark one with a grey theme colour.
    const Case cases[] = {{4, "#cccccc", "#696969", "#f1f1f1"}, {2, "#242528", "#ffffff", "#242528"}};
    LaunchWithAccount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        const auto& chosen = Fennick::StandardThemes()[c.theme - 1].Colors;
        QuillonColors::InitializeThemeColors(chosen);
        window.Settle();

        const QRectF bar = window.Bounds("btnSync");
        const QColor drawnBar = window.Window().grabWindow().pixelColor(QPoint(int(bar.left()) - 6, 4));
        EXPECT_TRUE(Near(drawnBar, QColor(c.chromeSeen))) << drawnBar.name().toStdString();

        const QColor add = DrawnInside("btnAdd");
        EXPECT_TRUE(Near(add, QColor(c.add))) << add.name().toStdString();
        const QColor today = window.Item("todayCircle").property("color").value<QColor>();
        EXPECT_EQ(today, chosen.SelectionColor) << today.name().toStdString();
        const QRectF circle = window.Bounds("todayCircle");
        const QColor drawnToday =
            window.Window().grabWindow().pixelColor(QPoint(int(circle.center().x()), int(circle.top()) + 2));
        EXPECT_TRUE(Near(drawnToday, chosen.SelectionColor)) << drawnToday.name().toStdString();

        // The title and the calendar in the chosen colours, which read there.
        EXPECT_EQ(window.Item("March").property("ink").value<QColor>(), chosen.HeaderTextColor);
        const QRectF cells = window.Bounds("monthCells");
        const QColor drawnCell = window.Window().grabWindow().pixelColor(
            QPoint(int(cells.left() + 0.93 * cells.width()), int(cells.top() + 0.3 * cells.height())));
        EXPECT_TRUE(Near(drawnCell, QColor(c.calendar))) << drawnCell.name().toStdString();

        QColor chrome = chosen.ChromeBackgroundColor;
        chrome.setAlpha(0xCF);
        EXPECT_EQ(window.Item("chrome").property("color").value<QColor>(), chrome);
    }
}

TEST_F(WindowColoursTest, ActiveFilterIsAFunnelInTheSelectionColourOnTheTitleColour)
{
    service->Calendars.push_back({"work", "Work", 4});
    service->Put({Appointment("Review", "2024-03-15 09:00")}, "work");
    LaunchWithAccount();
    const QColor plain = DrawnInside("btnFilter");
    window.Click("btnFilter");
    window.Click("Work");
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(window.Hides("Review"));

    const auto& chosen = QuillonColors::Theme();
    EXPECT_TRUE(Near(DrawnInside("btnFilter"), chosen.HeaderTextColor))
        << DrawnInside("btnFilter").name().toStdString();
    EXPECT_EQ(window.Item("btnFilter").property("ink").value<QColor>(), chosen.SelectionColor);

    window.Click("btnFilter");
    window.Click("Work");
    window.Press(Qt::Key_Escape);
    ASSERT_TRUE(window.Shows("Review"));
    EXPECT_EQ(DrawnInside("btnFilter"), plain);
}

/// One width of the window each, as every theme and view at each takes its time.
struct TitlesOverPictures : WindowColoursTest, testing::WithParamInterface<int>
{
};

// A picture may be light where a light title lies on it, as the autumn leaves are at the top, or dark under a dark one.
TEST_P(TitlesOverPictures, TitlesAndIconsReadOverEveryPicture)
{
    const int width = GetParam();
    LaunchWithAccount();
    window.Resize(width, width < 600 ? 720 : width * 9 / 16);
    for (size_t theme = 0; theme < Fennick::StandardThemes().size(); ++theme) {
        const Fennick::StandardTheme& chosen = Fennick::StandardThemes()[theme];
        QuillonColors::InitializeThemeColors(chosen.Colors);
        Page().SetBackgroundImageUri(chosen.BackgroundPicture);
        const bool hasPicture = chosen.BackgroundPicture != QuillonTheming::BackgroundPicture::None;
        for (const auto view :
             {ViewSwitcher::Month, ViewSwitcher::Week, ViewSwitcher::Day, ViewSwitcher::Year, ViewSwitcher::Search}) {
            SCOPED_TRACE(QString("theme %1 at %2 in view %3").arg(theme + 1).arg(width).arg(view).toStdString());
            Page().Views().show(view);
            QQuickItem& picture = window.Item("imgBackground");
            ASSERT_TRUE(WaitUntil([&] { return picture.property("status").toInt() == (hasPicture ? 1 : 0); }));
            window.Settle();
            if (theme == 13 && view == ViewSwitcher::Month)
                window.Screenshot("autumn-" + QString::number(width));

            const std::vector<Ink> inks = TitleInks();
            // A title and the page buttons, or the way back and the title of the overlay.
            EXPECT_GE(inks.size(), view == ViewSwitcher::Search ? 2U : 3U);
            const QImage behind = Behind(inks);
            const std::vector<double> ratios = ContrastBehind(inks, behind);
            // Over a picture the titles are drawn in the chosen colour; what is behind them gives way.
            if (hasPicture) {
                const QImage drawn = window.Window().grabWindow();
                int texts = 0;
                for (const Ink& ink : inks) {
                    if (!ink.Item->inherits("QQuickText") || ink.Color == palette().HeaderTextSelected)
                        continue;
                    ++texts;
                    const QColor strongest = Strongest(ink, drawn, behind);
                    EXPECT_TRUE(Near(strongest, chosen.Colors.HeaderTextColor))
                        << ink.Item->property("text").toString().toStdString() << " drawn "
                        << strongest.name().toStdString();
                }
                EXPECT_GE(texts, 1);
            }
            for (size_t i = 0; i < inks.size(); ++i) {
                const QString text = inks[i].Item->property("text").toString();
                EXPECT_GE(ratios[i], Fennick::kReadable)
                    << (text.isEmpty() ? inks[i].Item->parentItem()->objectName() : text).toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachWidth, TitlesOverPictures, testing::Values(360, 1280, 2560));

// Below the titles, what is written on the picture has a shade of its own.
TEST_F(WindowColoursTest, ANoticeOnAPictureReads)
{
    LaunchWithAccount();
    for (const int width : {360, 1280}) {
        // Narrowing the window leaves the search for a view that fits.
        window.Resize(width, 720);
        Page().Views().show(ViewSwitcher::Search);
        window.Fill("txtSearch", "plumber");
        ASSERT_TRUE(window.Shows("Nothing matches your search."));
        for (size_t theme = 0; theme < Fennick::StandardThemes().size(); ++theme) {
            const Fennick::StandardTheme& chosen = Fennick::StandardThemes()[theme];
            if (chosen.BackgroundPicture == QuillonTheming::BackgroundPicture::None)
                continue;
            SCOPED_TRACE(QString("theme %1 at %2").arg(theme + 1).arg(width).toStdString());
            QuillonColors::InitializeThemeColors(chosen.Colors);
            Page().SetBackgroundImageUri(chosen.BackgroundPicture);
            QQuickItem& picture = window.Item("imgBackground");
            ASSERT_TRUE(WaitUntil([&] { return picture.property("status").toInt() == 1; }));
            window.Settle();

            const QRect shown = window.Bounds("imgBackground").toAlignedRect();
            const std::vector<Ink> inks = InksIn(shown.adjusted(0, Fennick::Theme::kTitlesHeight, 0, 0));
            ASSERT_EQ(inks.size(), 1U);
            EXPECT_EQ(inks[0].Item->property("text").toString(), "Nothing matches your search.");
            EXPECT_GE(ContrastBehind(inks, Behind(inks))[0], Fennick::kReadable);
        }
    }
}

// Only the band of titles is shaded: around the views the picture shows as the theme's preview shows it, as light and
// as dark, whether the titles are light on a light sky or blue on white flowers.
TEST_F(WindowColoursTest, EveryPictureShowsAroundTheViewsAsItsPreviewShowsIt)
{
    LaunchWithAccount();
    for (size_t theme = 0; theme < Fennick::StandardThemes().size(); ++theme) {
        const Fennick::StandardTheme& chosen = Fennick::StandardThemes()[theme];
        if (chosen.BackgroundPicture == QuillonTheming::BackgroundPicture::None)
            continue;
        QuillonColors::InitializeThemeColors(chosen.Colors);
        Page().SetBackgroundImageUri(chosen.BackgroundPicture);
        for (const int width : {360, 1280, 2560}) {
            SCOPED_TRACE(QString("theme %1 at %2").arg(theme + 1).arg(width).toStdString());
            window.Resize(width, width < 600 ? 720 : width * 9 / 16);
            Page().Views().show(ViewSwitcher::Month);
            QQuickItem& picture = window.Item("imgBackground");
            ASSERT_TRUE(WaitUntil([&] { return picture.property("status").toInt() == 1; }));
            window.Settle();

            const QRect shown = window.Bounds("imgBackground").toAlignedRect();
            const QRect below = shown.adjusted(0, Fennick::Theme::kTitlesHeight, 0, 0);
            const QImage previewed = AsPreviewed(chosen.BackgroundPicture, chosen.Colors.BackgroundColor, shown.size());
            const double previewSpread = LuminanceSpread(previewed, below.translated(-shown.topLeft()));
            const double spread = LuminanceSpread(BackdropAlone(), below);
            ASSERT_GT(previewSpread, 0);
            EXPECT_GE(spread, previewSpread / 2) << "as previewed " << previewSpread;
        }
    }
}

} // namespace
} // namespace Brevant
