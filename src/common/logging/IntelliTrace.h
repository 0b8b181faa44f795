#pragma once

#include "common/time/DateTime.h"

#include <QString>
#include <mutex>
#include <vector>

namespace Brevant {

QUILLON_NAMED_ENUM(IntelliAction, None, Starting, Ended, View, Event)

/// A ring of the most recent actions, attached to the report of a fatal error. Safe on any thread.
class IntelliTrace
{
public:
    /// Usage events, screen views and watched steps.
    static IntelliTrace& EventIntelliTrace();
    /// Units of work of the database as they start and end.
    static IntelliTrace& SqlIntelliTrace();

    explicit IntelliTrace(std::size_t size);

    void AddInfo(IntelliAction action, const QString& info);

    /// A line for the present moment, then one for each entry, newest first.
    QString ToString() const;

private:
    struct IntelliInfo
    {
        DateTime Time;
        IntelliAction Action = IntelliAction::None;
        QString Info;
    };

    mutable std::mutex mutex_;
    std::vector<IntelliInfo> entries_;
    std::size_t currentIndex_ = 0;
};

} // namespace Brevant
