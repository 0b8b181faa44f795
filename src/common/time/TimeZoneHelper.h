#pragma once

#include "common/errors/Exception.h"
#include "common/time/DateTime.h"

#include <QStringList>
#include <optional>

namespace Brevant {

class Zone;

class UnknownTimeZoneException : public Exception
{
public:
    explicit UnknownTimeZoneException(const QString& id);
};

/// Conversions between the device's zone and a zone named by a service. A zone id may be an IANA id,
/// a Windows id or one of the broken forms that servers are known to send. Safe on any thread.
namespace TimeZoneHelper {

/// The IANA id for a known broken or legacy id (compared without case); any other id unchanged.
QString FixOlsonIds(const QString& id);

/// The zone an id names; null, and no error report, when it is unknown.
const Zone* FindTimeZone(const QString& id);

/// Throws `UnknownTimeZoneException` for an unknown id.
QString GetWindowsTimezoneIdByOlsonId(const QString& olsonTimezoneId);

/// The Windows id of the device's zone. For a zone that has none: one with the same offset now.
QString GetCurrenWindowsTimezoneId();

/// The IANA id of the device's zone; none when it has no name that others would know.
std::optional<QString> GetCurrentOlsonId();

/// The wall time (unspecified kind) in the named zone of a local time. An unknown zone is reported
/// and taken as the device's own.
DateTime ConvertDateTimeToTZ(const QString& olsonTimezoneId, DateTime local);

/// The local time of a wall time in the named zone. An unknown zone is reported and taken as the
/// device's own.
DateTime ConvertTZDateTimeToLocal(const QString& olsonTimezoneId, DateTime wallTime);

/// Reads a wall time in one of the exact formats and converts it to local time. Throws
/// `UnknownTimeZoneException`, or "Unknown time format" when no format fits.
DateTime ConvertDateTimeToLocal(const QString& olsonTimezoneId, const QString& text, const QStringList& formats);

} // namespace TimeZoneHelper
} // namespace Brevant
