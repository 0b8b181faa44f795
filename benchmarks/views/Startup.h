#pragma once

namespace Brevant {

/// With this argument the benchmark program is the application whose start is being timed.
inline constexpr auto kStartOnceArgument = "--start-once";

/// Starts the application, and ends the process as soon as the month has been drawn with its items.
[[noreturn]] void StartOnce(int argc, char** argv);

} // namespace Brevant
