#include "platform/SingleInstance.h"

#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

#include <future>

namespace Brevant {
namespace {

std::future<bool> StartAnother(QStringList arguments)
{
    return std::async(std::launch::async, [arguments] { return SingleInstance().ClaimOrForward(arguments); });
}

TEST(SingleInstanceTest, LaterStartHandsOverItsArguments)
{
    const TemporaryHome home;
    SingleInstance first;
    ASSERT_TRUE(first.ClaimOrForward({}));

    const QStringList arguments{"--toast", "two\nlines", QString(300'000, 'x')};
    auto second = StartAnother(arguments);
    std::vector<QStringList> received;
    first.Listen([&](const QStringList& handed) { received.push_back(handed); });

    ASSERT_TRUE(WaitUntil([&] { return second.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_FALSE(second.get());
    EXPECT_TRUE(received == std::vector<QStringList>(1, arguments));
}

TEST(SingleInstanceTest, StartDuringTheEndOfTheFirstTakesItsPlace)
{
    const TemporaryHome home;
    auto first = std::make_unique<SingleInstance>();
    ASSERT_TRUE(first->ClaimOrForward({}));
    first->Listen([](const QStringList&) { FAIL(); });
    first->StopListening();

    auto second = StartAnother({"file.ics"});
    first.reset();
    EXPECT_TRUE(second.get());
}

} // namespace
} // namespace Brevant
