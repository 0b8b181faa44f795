#include "support/window/OpenGlRun.h"

#include "support/window/OwnDisplay.h"

namespace Brevant {

bool RanWithOpenGl()
{
    if (qEnvironmentVariable("QUILLON_TEST_GRAPHICS") == "opengl")
        return false;
#ifdef __SANITIZE_ADDRESS__
    [] { GTEST_SKIP() << "Mesa's renderer takes minutes under the address sanitizer"; }();
#else
    QProcessEnvironment environment;
    environment.insert("QUILLON_TEST_GRAPHICS", "opengl");
    EXPECT_TRUE(PassesOnItsOwnDisplay({.Screen = "1400x900", .Environment = environment}));
#endif
    return true;
}

} // namespace Brevant
