#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace Brevant {

/// A standing request to run `quillon-background` while there is a connection to the internet.
struct BackgroundTaskRegistration
{
    QString Name;
    QString EntryPoint;
    /// The agent runs the task this often. Without a period it is run by whatever receives a push message.
    std::optional<int> PeriodInMinutes;

    bool operator==(const BackgroundTaskRegistration&) const = default;
};

/// Registrations outlive the process that made them. Failures throw `PlatformError`.
namespace BackgroundTaskRegistry {

std::vector<BackgroundTaskRegistration> All();
void Register(const BackgroundTaskRegistration& task);
void Unregister(const QString& name);

} // namespace BackgroundTaskRegistry

} // namespace Brevant
