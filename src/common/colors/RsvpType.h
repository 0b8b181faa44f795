#pragma once

#include "common/serialization/EnumNames.h"

namespace Brevant {

/// The answer to an invitation. It lives here because it decides how an item is coloured.
QUILLON_NAMED_ENUM(RsvpType, None, NotReplied, Tentative, Accept, Decline)

} // namespace Brevant
