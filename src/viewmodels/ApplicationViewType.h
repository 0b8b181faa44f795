#pragma once

#include "common/serialization/EnumNames.h"

namespace Brevant {

enum class ApplicationViewType { Day, Week, Month, List, Year };
QUILLON_ENUM_NAMES(ApplicationViewType, Day, Week, Month, List, Year)

} // namespace Brevant
