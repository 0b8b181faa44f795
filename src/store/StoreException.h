#pragma once

#include "common/errors/Exception.h"

namespace Brevant {

enum class StoreFailure {
    /// Another process kept the database locked for too long.
    Busy,
    DiskFull,
    /// The file is no database, or parts of it are unreadable. It is left as it is.
    Damaged,
    /// The file is missing, or may not be read or written.
    Inaccessible,
    /// A key or unique index would be violated.
    Constraint,
    /// A row that must exist does not.
    NotFound,
    Other,
};

/// A failure of the local database. Where the user can do something about it, the message says so.
class StoreException : public Exception
{
public:
    StoreException(StoreFailure failure, const QString& message) : Exception(message), Failure(failure) {}

    StoreFailure Failure;
};

} // namespace Brevant
