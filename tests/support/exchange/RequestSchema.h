#pragma once

#include <QString>
#include <optional>

namespace Brevant {

/// What a mailbox server checks of a request before it reads it: every element stands in its namespace and in the
/// order that its parent's type declares, and none is unknown there. It knows the elements of the requests that the
/// provider sends, not the whole schema, and leaves counts and values alone.
///
/// Gives the first fault found, or none for a request that passes.
std::optional<QString> CheckRequestStructure(const QByteArray& envelope);

} // namespace Brevant
