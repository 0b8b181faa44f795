#pragma once

#include <optional>

namespace Brevant {

enum class ConnectivityLevel { NoNetwork, NoInternet, Internet };

namespace Connectivity {

/// What NetworkManager knows of the connection; sends no request of its own. Where nobody can tell,
/// the answer is `Internet`. Asks over D-Bus, so it may take a moment; safe on any thread.
ConnectivityLevel Current();

/// Fixes the answer of `Current` for a test; none asks the system again.
void Override(std::optional<ConnectivityLevel> level);

} // namespace Connectivity
} // namespace Brevant
