#pragma once

#include "common/serialization/Fields.h"
#include "common/time/DateTime.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace Brevant {

/// The identity of a calendar item, or of one occurrence of a series.
struct UniqueModelID
{
    /// The stored appointment, contact or task; for an occurrence, its series.
    QUuid ID;
    /// The occurrence's slot in its series. It stays the same when the occurrence is moved.
    std::optional<DateTime> InstanceID;

    /// A random identity. (A default-constructed one is null.)
    static UniqueModelID New() { return {QUuid::createUuid(), std::nullopt}; }

    /// Reads the form that ToString writes, giving the instance in local time. Throws on any other text.
    static UniqueModelID Parse(const QString& text);

    bool IsRecurrenceOccurence() const { return InstanceID.has_value(); }
    UniqueModelID GetSeriesId() const { return {ID, std::nullopt}; }

    /// "<guid>" or "<guid>|2024-03-05T08:30:00Z": the key in the occurrence index and in toast arguments.
    QString ToString() const;

    static void Describe(FieldList<UniqueModelID>& field);
    bool operator==(const UniqueModelID&) const = default;
};

} // namespace Brevant
