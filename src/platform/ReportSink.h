#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace Brevant {

/// One usage event or handled error.
struct Report
{
    enum class Kind { Event, Error };

    Kind Type = Kind::Event;
    /// The event's name or the error's message.
    QString Name;
    std::vector<std::pair<QString, QString>> Properties;
    /// Of an error: its type, data and inner errors as text.
    QString Details;

    /// The value of a property; empty when there is none of that name.
    QString Property(const QString& name) const;
};

/// Receives usage and crash reports. They never leave the machine: the user can attach the file to a
/// request for support. Safe on any thread.
namespace ReportSink {

/// From now on reports are appended to Reports.jsonl in the local folder; until then they are
/// dropped. The file is bounded: the oldest reports make way.
void Start();

/// Sends reports to `receiver` instead, one at a time; an empty function drops them again.
void Redirect(std::function<void(const Report&)> receiver);

void Send(const Report& report);

} // namespace ReportSink
} // namespace Brevant
