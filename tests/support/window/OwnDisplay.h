#pragma once

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QString>

namespace Brevant {

/// An X server that a test runs itself again on.
struct OwnDisplay
{
    /// Its screen, as "1280x800".
    QString Screen = "1024x768";
    /// Whether openbox manages the screen before the test starts there.
    bool WindowManager = false;
    /// Added to the environment of the process that runs the test.
    QProcessEnvironment Environment;
};

/// Runs the current test again in a process that shows its windows with xcb on a new Xvfb, under openbox where asked,
/// and says whether it passed there. Each step waits for what it observes. When one does not come, or the test fails
/// there, says which steps came, after how long, and what the X server, the window manager and the test printed.
testing::AssertionResult PassesOnItsOwnDisplay(const OwnDisplay& display);

} // namespace Brevant
