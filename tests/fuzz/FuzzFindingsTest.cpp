#include "FuzzEntries.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant::Fuzz {
namespace {

/// An input that once broke a reader, as small as it still did.
struct Finding
{
    const char* Name;
    std::string_view Target;
    QByteArray Input;
};

const Finding kFindings[] = {
    {"EmptyInput", "icalendar", ""},
};

class FuzzFindings : public testing::TestWithParam<Finding>
{
protected:
    const TemporaryHome home_;
};

TEST_P(FuzzFindings, AreReadOrRefusedAsTheReaderPromises)
{
    Prepare();
    EXPECT_NO_THROW(FindTarget(GetParam().Target).Read(GetParam().Input));
}

INSTANTIATE_TEST_SUITE_P(, FuzzFindings, testing::ValuesIn(kFindings),
                         [](const auto& info) { return std::string(info.param.Target) + "_" + info.param.Name; });

} // namespace
} // namespace Brevant::Fuzz
