#pragma once

#include "common/async/Event.h"

#include <QString>
#include <memory>

namespace Brevant {

class FolderWatch;

/// Tells other processes, the maker's other products among them, that shared data has changed.
class AppSignal
{
public:
    static constexpr auto TasksUpdatedSignalFile = "TasksUpdated.sig";

    explicit AppSignal(QString signalFile);
    ~AppSignal();

    /// Neither of these throws: a failure is reported.
    void SendSignal() const;
    void Listen();

    /// Raised on a thread of the listener's own for every signal, whatever its file and sender.
    Event<> SignalReceived;

private:
    QString signalFile_;
    std::unique_ptr<FolderWatch> watch_;
};

} // namespace Brevant
