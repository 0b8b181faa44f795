/*
 * Resolves zone ids of several kinds to Zone objects and converts times between such a zone and
 * the device's own. Each lookup runs through FindTimeZone, which tries the aliases, then the IANA
 * names, then ICU's table of Windows ids. FindOrReport and RequireZone add the two ways to treat
 * an unknown id: the first reports it and returns null, the second also throws. The way back to a
 * Windows id asks ICU first and then searches for a zone with equal offsets.
 */
#include "common/time/TimeZoneHelper.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"
#include "common/time/DateTimeParser.h"

#include <unicode/ucal.h>

#include <QHash>
#include <array>

namespace Brevant {

UnknownTimeZoneException::UnknownTimeZoneException(const QString& id) : Exception("Unknown timezone: " + id)
{
    AddData("Timezone id", id);
}

namespace TimeZoneHelper {
namespace {

/// Calls an ICU function that answers with a zone id; empty when it has none.
QString AskIcu(auto function, const QString& id, auto... options)
{
    // An answer that does not fit makes ICU set an error status, so it comes back as empty and not
    // cut off. The options go between the id and the buffer, where one of the two functions
    // expects a region.
    std::array<char16_t, 128> answer;
    UErrorCode status = U_ZERO_ERROR;
    const int length =
        function(QStringView(id).utf16(), int(id.size()), options..., answer.data(), answer.size(), &status);
    return U_SUCCESS(status) ? QString::fromUtf16(answer.data(), length) : QString();
}

bool KeepSameTime(const Zone& first, const Zone& second, int months)
{
    const DateTime now = Clock::UtcNow();
    for (int month = 0; month < months; ++month) {
        // Samples one moment per month, beginning with now: 12 months catch differing summer time
        // rules, 1 month compares just the present offset.
        if (first.OffsetAt(now.AddMonths(month)) != second.OffsetAt(now.AddMonths(month)))
            return false;
    }
    return true;
}

QString WindowsIdOf(const Zone& zone)
{
    if (const QString id = AskIcu(ucal_getWindowsTimeZoneID, zone.Id()); !id.isEmpty())
        return id;
    // A zone that is newer than ICU's table: take one that keeps the same time all year, or at least now.
    for (const int months : {12, 1}) {
        for (const QByteArray& candidateId : QTimeZone::availableTimeZoneIds()) {
            const QString id = AskIcu(ucal_getWindowsTimeZoneID, candidateId);
            // Compares with the zone that the Windows id leads back to, not with the candidate, as
            // several IANA zones can share one Windows id.
            const Zone* candidate = id.isEmpty() ? nullptr : FindTimeZone(id);
            if (candidate && KeepSameTime(zone, *candidate, months))
                return id;
        }
    }
    return "UTC";
}

/// Null, after a report, for an unknown id.
const Zone* FindOrReport(const QString& id)
{
    const Zone* zone = FindTimeZone(id);
    if (!zone)
        GlobalExceptionHandler::LogExceptionInfo(UnknownTimeZoneException(id), "GetOlsonIdTimeZoneInfo");
    return zone;
}

const Zone& RequireZone(const QString& id)
{
    if (const Zone* zone = FindOrReport(id))
        return *zone;
    // The id has already been reported by FindOrReport at this point.
    throw UnknownTimeZoneException(id);
}

DateTime ToLocal(const Zone* zone, DateTime wallTime)
{
    // Without a zone, or with the device's own, the clock reading stays and is only relabelled.
    // Zones are compared by address, which relies on one shared object per zone.
    return AsLocalTime(zone && zone != &Clock::DeviceZone() ? zone->ToUtc(wallTime).ToLocalTime() : wallTime);
}

} // namespace

QString FixOlsonIds(const QString& id)
{
    // Keys must be in upper case, because the id is converted before the lookup; a key with small
    // letters would never match.
    static const QHash<QString, QString> aliases{
        {"(GMT+09:30) CENTRAL TIME - ADELAIDE", "Australia/Adelaide"},
        {"US/MOUNTAIN", "America/Denver"},
        {"GMT-0700", "America/Denver"},
        {"AMERICA/ARGENTINA/CORDOBA", "America/Cordoba"},
        {"AMERICA/ARGENTINA/BUENOS_AIRES", "America/Buenos_Aires"},
        {"US/HAWAII", "Pacific/Honolulu"},
        {"GREENWICH", "Europe/London"},
        {"GMT", "Europe/London"},
        {"+00:00", "Europe/London"},
        {"+01:00 LONDON", "Europe/London"},
        {"CET", "Europe/Warsaw"},
        {"ETC/UTC", "America/Danmarkshavn"},
        {"UTC", "America/Danmarkshavn"},
        {"+01:00", "Europe/Berlin"},
        {"EUROPE_BERLIN", "Europe/Berlin"},
        {"W. EUROPE STANDARD TIME", "Europe/Berlin"},
        {"EASTERN STANDARD TIME", "America/New_York"},
        {"US/EASTERN", "America/New_York"},
        {"GMT-0500", "America/New_York"},
        {"US/PACIFIC", "America/Los_Angeles"},
        {"US/CENTRAL", "America/Chicago"},
        {"-05:00 CENTRAL TIME (US & CANADA)", "America/Chicago"},
        {"CANADA/EASTERN", "America/Toronto"},
        {"US/ARIZONA", "America/Phoenix"},
        {"AMERICA/KENTUCKY/LOUISVILLE", "America/Louisville"},
        {"AMERICA/INDIANA/INDIANAPOLIS", "America/Indianapolis"},
        {"ASIA/CHITA", "Asia/Yakutsk"},
        {"ASIA/KOLKATA", "Asia/Calcutta"},
    };
    // The fallback is the id as it was passed in, not its upper-case form.
    return aliases.value(id.toUpper(), id);
}

const Zone* FindTimeZone(const QString& id)
{
    // The test for a changed id lets a caller who names America/Danmarkshavn itself still get that
    // zone, while "UTC" leads to Etc/UTC.
    const QString fixed = FixOlsonIds(id);
    // The aliases' stand-in for UTC has kept that time only since 1996.
    if (fixed != id && fixed == "America/Danmarkshavn")
        return Zone::Find("Etc/UTC");
    if (const Zone* zone = Zone::Find(fixed))
        return zone;
    // Region "001" stands for the world and selects the default zone of a Windows id that covers
    // several.
    const QString ianaId = AskIcu(ucal_getTimeZoneIDForWindowsID, fixed, "001");
    return ianaId.isEmpty() ? nullptr : Zone::Find(ianaId);
}

QString GetWindowsTimezoneIdByOlsonId(const QString& olsonTimezoneId)
{
    return WindowsIdOf(RequireZone(olsonTimezoneId));
}

QString GetCurrenWindowsTimezoneId()
{
    return WindowsIdOf(Clock::DeviceZone());
}

std::optional<QString> GetCurrentOlsonId()
{
    const QString& id = Clock::DeviceZone().Id();
    // The device's id is offered only if it can be looked up again by name.
    return Zone::Find(id) ? std::optional(id) : std::nullopt;
}

DateTime ConvertDateTimeToTZ(const QString& olsonTimezoneId, DateTime local)
{
    const Zone* zone = FindOrReport(olsonTimezoneId);
    // A value that is not UTC already shows the device's wall time, so the device's own zone needs
    // no conversion for it. A UTC value does need one, even for that zone.
    const bool differs = zone && (zone != &Clock::DeviceZone() || local.Kind() == DateTimeKind::Utc);
    return AsUnspecifiedTime(differs ? zone->FromUtc(local.ToUniversalTime()) : local);
}

DateTime ConvertTZDateTimeToLocal(const QString& olsonTimezoneId, DateTime wallTime)
{
    return ToLocal(FindOrReport(olsonTimezoneId), wallTime);
}

DateTime ConvertDateTimeToLocal(const QString& olsonTimezoneId, const QString& text, const QStringList& formats)
{
    // The text is read before the zone is looked up, so text that fits no format gives the format
    // error even if the id is unknown too. Here an unknown zone throws instead of falling back to
    // the device's.
    if (const auto wallTime = DateTimeParser::TryParseExact(text, formats))
        return ToLocal(&RequireZone(olsonTimezoneId), *wallTime);
    FormatException error("Unknown time format");
    error.AddData("dateTimeString", text);
    throw error;
}

} // namespace TimeZoneHelper
} // namespace Brevant
