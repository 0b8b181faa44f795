#pragma once

#include <QCoroTask>
#include <QStringList>
#include <optional>

/// Notices and short questions. Each completes when its box has closed; Enter chooses the first button.
/// The texts are passed in ready to show, and an empty title is left out.
namespace Fennick::QuillonMessageDialog {

enum class DialogResult { Yes, No };

QCoro::Task<> ShowOKDialog(QString content, QString title = {});
/// Titled "Error" unless a title is given.
QCoro::Task<> ShowErrorDialog(QString content, QString title = {});
QCoro::Task<DialogResult> ShowYesNoDialog(QString content, QString title = {});
/// True when the action button was chosen.
QCoro::Task<bool> ShowAlert(QString msg, QString title, QString actionButtonText, QString closeButtonText);
/// The index of the chosen button; nothing after Escape.
QCoro::Task<std::optional<int>> ShowChoice(QString content, QString title, QStringList buttons);

} // namespace Fennick::QuillonMessageDialog
