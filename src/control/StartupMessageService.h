#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace Brevant {

struct MessageViewModel
{
    QString Id;
    QString Title;
    QString MessageText;
    QString ActionText;
    /// Empty for a plain message.
    QString ActionLink;
};

/// Fetches the message that the maker has published for the user's language or region, if any, and shows it once.
class StartupMessageService
{
public:
    /// Shows a message and tells whether the user chose its action.
    using Presenter = std::function<QCoro::Task<bool>(MessageViewModel)>;

    /// The document's address in this deployment; empty when there is none, and then nothing is asked or shown.
    static QString ConfiguredUrl();

    explicit StartupMessageService(QString configUrl = ConfiguredUrl());

    /// The service need not outlive the task.
    QCoro::Task<> ShowIfNecessary(Presenter show) const;

    /// Blocks for ten seconds at most, and counts the message it returns as shown. A failure is reported, not thrown.
    std::optional<MessageViewModel> GetStartupMessage() const;

private:
    QString configUrl_;
};

} // namespace Brevant
