/*
 * Keeps the latest actions in a ring of fixed size, overwriting the oldest, and prints them newest
 * first. There are two shared rings, and each has its own mutex.
 */
#include "common/logging/IntelliTrace.h"

#include "common/time/Clock.h"

namespace Brevant {
namespace {

constexpr auto kTimeFormat = "HH:mm:ss.fffffff";

} // namespace

IntelliTrace& IntelliTrace::EventIntelliTrace()
{
    static IntelliTrace trace(10);
    return trace;
}

IntelliTrace& IntelliTrace::SqlIntelliTrace()
{
    static IntelliTrace trace(30);
    return trace;
}

IntelliTrace::IntelliTrace(std::size_t size) : entries_(size) {}

void IntelliTrace::AddInfo(IntelliAction action, const QString& info)
{
    const std::scoped_lock lock(mutex_);
    // In a ring of 10, index 9 is followed by 0. The size must not be zero.
    currentIndex_ = (currentIndex_ + 1) % entries_.size();
    entries_[currentIndex_] = {Clock::Now(), action, info};
}

QString IntelliTrace::ToString() const
{
    const std::scoped_lock lock(mutex_);
    QString text = Clock::Now().ToString(kTimeFormat) + "-STOP\n";
    // With index 2 of 10, `i` runs from 12 down to 3, visiting slots 2, 1, 0, 9 and so on to 3.
    // Starting one size higher keeps the unsigned counter from passing below zero.
    for (std::size_t i = currentIndex_ + entries_.size(); i > currentIndex_; --i) {
        const IntelliInfo& entry = entries_[i % entries_.size()];
        if (entry.Action != IntelliAction::None)
            text += entry.Time.ToString(kTimeFormat) + '-' + EnumName(entry.Action) + '-' + entry.Info + '\n';
    }
    return text;
}

} // namespace Brevant
