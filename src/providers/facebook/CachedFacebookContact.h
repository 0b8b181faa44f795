#pragma once

#include "model/items/Contact.h"
#include "providers/facebook/FacebookRecords.h"

namespace Brevant::Facebook {

/// A friend as a contact with a birthday. The account reads no friends, as the service no longer lists them.
IContact ToContact(const Friend& person);

} // namespace Brevant::Facebook
