#include "common/serialization/EnumNames.h"

#include "support/base/Testing.h"

namespace Brevant {
namespace {

QUILLON_NAMED_ENUM(Season, Spring, Summer, Autumn, Winter)

enum class Priority { Low = -1, Normal = 1, High = 5 };
QUILLON_ENUM_NAMES(Priority, Low, Normal, High)

TEST(EnumNames, DeclaredWithTheirNamesCountFromZero)
{
    EXPECT_EQ(static_cast<int>(Season::Spring), 0);
    EXPECT_EQ(static_cast<int>(Season::Winter), 3);
    EXPECT_EQ(EnumName(Season::Autumn), "Autumn");
    EXPECT_EQ(ParseEnum<Season>(u"Summer"), Season::Summer);
}

TEST(EnumNames, NamesFollowTheValuesNotThePositions)
{
    EXPECT_EQ(EnumName(Priority::High), "High");
    EXPECT_EQ(ParseEnum<Priority>(u"Low"), Priority::Low);
    // A number that no member has is written as itself.
    EXPECT_EQ(EnumName(static_cast<Priority>(2)), "2");
}

TEST(EnumNames, ParsingIsExactUnlessToldOtherwise)
{
    EXPECT_EQ(ParseEnum<Season>(u"winter"), std::nullopt);
    EXPECT_EQ(ParseEnum<Season>(u"winter", Qt::CaseInsensitive), Season::Winter);
    EXPECT_EQ(ParseEnum<Season>(u""), std::nullopt);
    EXPECT_EQ(ParseEnum<Season>(u"Spring, Summer"), std::nullopt);
}

} // namespace
} // namespace Brevant
