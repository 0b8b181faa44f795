#pragma once

#include "common/serialization/EnumNames.h"

namespace Brevant {

/// The local change of a stored item that its service has yet to hear of.
enum class SyncOperation { None = 0, ToBeAdded = 1, ToBeUpdated = 2, ToBeDeleted = 3 };
QUILLON_ENUM_NAMES(SyncOperation, None, ToBeAdded, ToBeUpdated, ToBeDeleted)

/// Whether the last attempt to send an appointment failed.
enum class AppointmentSyncStatus { None = 0, Error = 2 };
QUILLON_ENUM_NAMES(AppointmentSyncStatus, None, Error)

} // namespace Brevant
