#pragma once

#include "common/serialization/Fields.h"
#include "model/recurrence/RecurrencePattern.h"

#include <QString>
#include <optional>

namespace Brevant {

/// The recurrence of one appointment.
struct RecurrenceInfo
{
    RecurrenceInfo() = default;
    /// Supported unless the pattern is a list of dates, a received rule or an error.
    explicit RecurrenceInfo(RecurrencePatternBase pattern);
    /// A recurrence that can only be described.
    explicit RecurrenceInfo(QString description);

    /// Whether the editor can show and change it as a rule.
    bool RecurrenceSupported = false;
    /// Shown instead of the rule when it cannot.
    QString RecurrenceDescription;
    std::optional<RecurrencePatternBase> Pattern;

    /// A copy for a series that starts at `startDateTime`; see `RecurrencePatternBase::Clone`.
    [[nodiscard]] RecurrenceInfo Clone(DateTime startDateTime) const;

    static void Describe(FieldList<RecurrenceInfo>& field);
    bool operator==(const RecurrenceInfo&) const = default;
};

} // namespace Brevant
