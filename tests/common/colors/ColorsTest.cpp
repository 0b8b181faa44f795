#include "common/colors/Category.h"
#include "common/colors/Palettes.h"
#include "common/errors/Exception.h"
#include "common/settings/ApplicationSettings.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <cmath>

namespace Brevant {
namespace {

using QuillonColors::ColorPalette;
using testing::SizeIs;

/// Relative luminance as WCAG defines it.
double Luminance(const QColor& color)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double Distance(const QColor& a, const QColor& b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

struct ColorsTest : testing::Test
{
    ColorsTest() { QuillonColors::SetColorPalette(); }

    TemporaryHome home;
};

TEST_F(ColorsTest, PaletteColoursAreReadableUniqueAndUnlikeTheirNeighbours)
{
    for (const auto palette : {ColorPalette::Modern, ColorPalette::Classic}) {
        ApplicationSettings::Instance().ColorPalette.Set(palette);
        QuillonColors::SetColorPalette();
        for (const int id : std::array{kCalendarColorIDs, kAppointmentColorIDs} | std::views::join) {
            SCOPED_TRACE(EnumName(palette).toStdString() + std::to_string(id));
            const QColor color = QuillonColors::GetColor(id);
            EXPECT_GE(1.05 / (Luminance(color) + 0.05), 4.5);
            EXPECT_GE((Luminance(color) + 0.05) / 0.05, 3);
            EXPECT_EQ(QuillonColors::GetColorID(color), id);
            EXPECT_GT(Distance(color, FindPaletteColor(palette, id + 1).value_or(Qt::white)), 40);
        }
    }
    EXPECT_THROW(QuillonColors::GetColor(25), ArgumentException);
    EXPECT_THROW(QuillonColors::GetColorID(Qt::white), ArgumentException);
}

TEST_F(ColorsTest, CategoriesLeadToTheirColours)
{
    int changes = 0;
    const auto subscription = Category::BirthdayColorChanged.Subscribe([&] { ++changes; });
    Category::SetBirthdayColorID(7);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Category::GetColor(Category::BirthdayCategoryID, RsvpType::Accept), QuillonColors::GetColor(7));
    EXPECT_LT(Category::GetColor(5, RsvpType::Tentative).alpha(), 255);
    EXPECT_THAT(Category::GetCalendarColors(), SizeIs(24));
    EXPECT_THAT(Category::GetAllCalendarCategoryIDs(), SizeIs(25));
    EXPECT_EQ(Category::GetAllCalendarCategoryIDs().front(), -2);
    EXPECT_TRUE(Category::IsValidAppointmentCategory(111));
    EXPECT_FALSE(Category::IsValidAppointmentCategory(5));
    EXPECT_THROW(Category::GetColorID(0), ArgumentException);
}

TEST_F(ColorsTest, ThemeColoursAreOfferedByHueWithGreysFirst)
{
    const auto all = QuillonColors::AllColors();
    ASSERT_THAT(all, SizeIs(154));
    EXPECT_EQ(all[13], QColor("aliceblue"));
    EXPECT_EQ(all[153], QColor("yellowgreen"));
    EXPECT_EQ(QuillonColors::GetSortedColorsByHue().front(), QColor("#1E1E1E"));
    EXPECT_EQ(QuillonColors::GetSortedColorsByHue().back(), QColor("lightpink"));
    EXPECT_EQ(QuillonColors::CalculateHue(0, 0, 255), 240);
    EXPECT_NEAR(QuillonColors::CalculateHue(255, 0, 128), 329.9, 0.05);
}

} // namespace
} // namespace Brevant
