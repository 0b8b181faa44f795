#pragma once

#include "common/errors/CallSite.h"

#include <functional>

namespace Brevant {

/// Runs a step that nobody waits for, so that its failure can only be reported: an error is logged and reported as
/// not fatal, with `site` as its caller; a cancellation passes quietly. Nothing is thrown.
void RunReported(const CallSite& site, const std::function<void()>& step);

} // namespace Brevant
