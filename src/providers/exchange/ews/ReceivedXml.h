#pragma once

#include "providers/exchange/ews/EwsTypes.h"

namespace Brevant::Ews {

/// Servers write the members of an item with the prefix of the types namespace, which the stored item does not
/// declare. Keeps what an item holds beyond its fields without that prefix, so that it stays in the namespace of the
/// item around it, also in its attendees and changed occurrences.
void RemoveTypesPrefix(CalendarItemType& item);

} // namespace Brevant::Ews
