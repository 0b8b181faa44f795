#pragma once

#include "common/logging/Logger.h"
#include "common/serialization/Serializers.h"

namespace Brevant {

/// Writes a record as a debug line; while its module is off, it is not even serialised.
void LogDebugAsXml(Module module, const auto& record)
{
    if (Logger::IsEnabled(module))
        Logger::LogDebug(module, Serializers::SerializeXml(record));
}

} // namespace Brevant
