#pragma once

#include "common/time/DateTime.h"
#include "formats/lines/NameValuePairWithParameters.h"

#include <optional>
#include <vector>

namespace Brevant::ICal {

namespace AlarmActions {
inline constexpr auto AUDIO = "AUDIO";
inline constexpr auto DISPLAY = "DISPLAY";
inline constexpr auto EMAIL = "EMAIL";
} // namespace AlarmActions

QUILLON_NAMED_ENUM(Relateds, Start, End)

/// When an alarm goes off: at a fixed time, or else at a distance from one end of its event.
struct Trigger
{
    Relateds Related = Relateds::Start;
    std::optional<Brevant::DateTime> DateTime;
    std::optional<qint64> DurationTicks;

    static Trigger Parse(QStringView value, const XNameValueCollection& parameters);

    /// Negative for a time before the event's start or end.
    std::optional<TimeSpan> Duration() const;

    /// Nothing when there is neither a time nor a duration.
    std::optional<QString> FormatValue() const;
    XNameValueCollection GetParameters() const;

    bool operator==(const Trigger&) const = default;
    static void Describe(FieldList<Trigger>& field);
};

/// A VALARM.
struct Alarm
{
    std::optional<QString> Action;
    std::optional<QString> Description;
    std::optional<ICal::Trigger> Trigger;
    /// Every other line, those of sub-components included.
    std::vector<NameValuePairWithParameters> Properties;

    /// The alarm that stands for an appointment's reminder.
    static Alarm NewReminder(int minutesBeforeStart);

    bool operator==(const Alarm&) const = default;
    static constexpr auto kXmlName = "Alarm";
    static void Describe(FieldList<Alarm>& field);
};

} // namespace Brevant::ICal
