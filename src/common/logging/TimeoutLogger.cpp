/*
 * Gathers time-stamped messages under one mutex until they are copied into an exception as
 * numbered data, which freezes the list.
 */
#include "common/logging/TimeoutLogger.h"

#include "common/logging/IntelliTrace.h"
#include "common/time/Clock.h"

namespace Brevant {

void TimeoutLogger::AddMessage(const QString& message)
{
    // Passed on before the freeze check, so the trace gets the message even when the list no
    // longer takes it.
    IntelliTrace::EventIntelliTrace().AddInfo(IntelliAction::Event, message);
    const std::scoped_lock lock(mutex_);
    if (!frozen_)
        messages_.emplace_back(Clock::Now(), message);
}

void TimeoutLogger::AddDataToException(Exception& error)
{
    const std::scoped_lock lock(mutex_);
    // The steps stay in the list, and SetFreezeMessages(false) lets it grow again.
    frozen_ = true;
    for (int index = 0; const auto& [time, message] : messages_)
        error.AddData("Log" + QString::number(index++), time.ToString("HH:mm:ss.fff") + ": " + message);
}

std::optional<QString> TimeoutLogger::GetLastMessage() const
{
    const std::scoped_lock lock(mutex_);
    return messages_.empty() ? std::nullopt : std::optional(messages_.back().second);
}

bool TimeoutLogger::FreezeMessages() const
{
    const std::scoped_lock lock(mutex_);
    return frozen_;
}

void TimeoutLogger::SetFreezeMessages(bool freeze)
{
    const std::scoped_lock lock(mutex_);
    frozen_ = freeze;
}

} // namespace Brevant
