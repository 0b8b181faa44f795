#include "common/collections/UpdateCollection.h"

#include "support/base/Testing.h"

namespace Brevant {
namespace {

TEST(UpdateCollection, KeepsMatchingElementsInTheNewOrder)
{
    std::vector<QString> rows{"A old", "B old", "C old"};
    UpdateCollection(
        rows, {"C", "A", "D"}, [](const QString& existing, const QString& wanted) { return existing[0] == wanted[0]; },
        [](QString& existing, const QString&) { existing += ", updated"; });
    EXPECT_THAT(rows, testing::ElementsAre("C old, updated", "A old, updated", "D"));
}

} // namespace
} // namespace Brevant
