#pragma once

#include "common/serialization/EnumNames.h"

namespace Brevant {

/// The answer to an invitation. It lives here because it decides how an item is coloured.
enum class RsvpType { None, NotReplied, Tentative, Accept, Decline };
QUILLON_ENUM_NAMES(RsvpType, None, NotReplied, Tentative, Accept, Decline)

} // namespace Brevant
