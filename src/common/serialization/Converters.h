#pragma once

#include "common/serialization/Shape.h"

namespace Brevant {

/// For `Field::With` on a `DateTime`: its date as "yyyy-MM-dd", read back as local midnight.
const Converter& DateConverter();

/// For `Field::With` on a `QString` that holds a secret: "<<", the cipher text, ">>". A plain value is
/// accepted on reading; a cipher text of another installation throws `FormatException`.
const Converter& EncryptedConverter();

} // namespace Brevant
