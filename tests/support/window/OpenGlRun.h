#pragma once

namespace Brevant {

/// Shaders draw only through a graphics interface, which the window tests do without. Unless this process already
/// draws with OpenGL, runs the current test again in one that does, on an X server of its own that Mesa draws in
/// software, and says so. What goes wrong there fails the test here, with the output of that run
/// (`PassesOnItsOwnDisplay`). Under the address sanitizer, where Mesa's renderer takes minutes, the test is skipped.
///
///     if (RanWithOpenGl())
///         return;
bool RanWithOpenGl();

} // namespace Brevant
