#pragma once

#include <QString>
#include <stdexcept>

namespace Brevant {

/// A facility of the operating system failed. The message names the file or service concerned.
class PlatformError : public std::runtime_error
{
public:
    explicit PlatformError(const QString& message) : std::runtime_error(message.toStdString()) {}

    /// "Cannot `action`: " followed by the system's text for the current `errno`.
    static PlatformError FromErrno(const QString& action);
};

} // namespace Brevant
