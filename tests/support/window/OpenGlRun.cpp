#include "support/window/OpenGlRun.h"

#include "support/window/OwnDisplay.h"

namespace Brevant {

bool RanWithOpenGl()
{
    if (qEnvironmentVariable("QUILLON_TEST_GRAPHICS") == "opengl")
        return false;
    QProcessEnvironment environment;
    environment.insert("QUILLON_TEST_GRAPHICS", "opengl");
    EXPECT_TRUE(PassesOnItsOwnDisplay({.Screen = "1400x900", .Environment = environment}));
    return true;
}

} // namespace Brevant
