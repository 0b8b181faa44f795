#pragma once

#include "model/items/SyncOperation.h"

#include <optional>

namespace Brevant {

/// The user's change to an appointment, task list or task that its service has yet to hear of.
template <class Fields>
struct PendingChange
{
    SyncOperation Operation = SyncOperation::None;
    std::optional<Fields> Values;

    bool Exists() const { return Operation != SyncOperation::None; }
    bool IsAdd() const { return Operation == SyncOperation::ToBeAdded; }
    bool IsDelete() const { return Operation == SyncOperation::ToBeDeleted; }
    /// Whether `Values` are the ones that count, whatever the service holds.
    bool HasValues() const { return Values && Exists(); }

    void Add(Fields values) { *this = {SyncOperation::ToBeAdded, std::move(values)}; }
    void Update(Fields values) { *this = {IsAdd() ? Operation : SyncOperation::ToBeUpdated, std::move(values)}; }
    void Delete() { Operation = SyncOperation::ToBeDeleted; }

    /// Takes in that the service has accepted `sent`, while the user may have changed the item again. What is left is
    /// what the service must still be told.
    void Settle(const PendingChange& sent)
    {
        if (*this == sent || (IsDelete() && sent.IsDelete()))
            *this = {};
        else if (Exists() && !IsDelete())
            Operation = sent.IsDelete() ? SyncOperation::ToBeAdded : SyncOperation::ToBeUpdated;
    }

    bool operator==(const PendingChange&) const = default;
};

} // namespace Brevant
