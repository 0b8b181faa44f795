#pragma once

#include "common/async/Event.h"

#include <QString>
#include <stop_token>

/// Lets the search for a mailbox ask the user before the password goes to a server outside the mail domain.
namespace Brevant::RedirectConsent {

/// The asking thread waits for as long as anybody holds the question. Letting go of it without `Allow` means no, and
/// so a process without a window says no at once.
struct Question
{
    QString Host;
    /// From any thread, while holding the question.
    std::function<void()> Allow;
};

/// Raised on the asking thread.
Event<std::shared_ptr<const Question>>& Asked();

/// Blocks until the user has answered. Throws `OperationCanceledException` when `cancel` is requested first.
bool Ask(const QString& host, const std::stop_token& cancel);

} // namespace Brevant::RedirectConsent
