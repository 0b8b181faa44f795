#include "formats/icalendar/TimeZone.h"

namespace Brevant::ICal {
namespace {

std::optional<qint64> TicksOf(const std::optional<TimeSpan>& span)
{
    return span ? std::optional(span->Ticks()) : std::nullopt;
}

std::optional<TimeSpan> SpanOf(const std::optional<qint64>& ticks)
{
    return ticks ? std::optional(TimeSpan::FromTicks(*ticks)) : std::nullopt;
}

} // namespace

void TimeZoneDetail::Stored::Describe(FieldList<Stored>& field)
{
    field("Type", &Stored::Type);
    field("Name", &Stored::Name);
    field("ID", &Stored::ID);
    field("Start", &Stored::Start);
    field("OffsetFrom", &Stored::OffsetFrom);
    field("OffsetTo", &Stored::OffsetTo);
    field("Recurrences", &Stored::Recurrences).Items("string");
}

TimeZoneDetail::Stored TimeZoneDetail::ToStored() const
{
    return {Type, Name, ID, Start, TicksOf(OffsetFrom), TicksOf(OffsetTo), Recurrences};
}

TimeZoneDetail TimeZoneDetail::FromStored(Stored stored)
{
    return {std::move(stored.Type),    std::move(stored.Name),  std::move(stored.ID),         stored.Start,
            SpanOf(stored.OffsetFrom), SpanOf(stored.OffsetTo), std::move(stored.Recurrences)};
}

void TimeZone::Describe(FieldList<TimeZone>& field)
{
    field("TZID", &TimeZone::TZID);
    field("Details", &TimeZone::Details).Items("TimeZoneDetail");
}

} // namespace Brevant::ICal
