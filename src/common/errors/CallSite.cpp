#include "common/errors/CallSite.h"

#include <QRegularExpression>

namespace Brevant {

CallSite::CallSite(std::source_location location) : Location(location) {}

CallSite::CallSite(const char* caller, std::source_location location) : Location(location), GivenName(caller) {}

CallSite::CallSite(QString caller, std::source_location location) : Location(location), GivenName(std::move(caller)) {}

QString CallSite::Caller() const
{
    static const QRegularExpression nameBeforeParameters(R"(([\w~]+)\()");
    return GivenName.isEmpty() ? nameBeforeParameters.match(QString(Location.function_name())).captured(1) : GivenName;
}

} // namespace Brevant
