#pragma once

#include <QString>
#include <source_location>

namespace Brevant {

/// Where an error was caught. As a default argument it is the calling function; a name may be given
/// in its place, which is clearer inside a lambda.
struct CallSite
{
    CallSite(std::source_location location);
    CallSite(const char* caller, std::source_location location = std::source_location::current());
    CallSite(QString caller, std::source_location location = std::source_location::current());

    /// The function's bare name.
    QString Caller() const;

    std::source_location Location;
    QString GivenName;
};

} // namespace Brevant
