#include "ui/kit/screens/QuillonMessageDialog.h"

#include "common/text/Localizer.h"
#include "ui/kit/screens/MessageBox.h"

namespace Fennick::QuillonMessageDialog {

using Brevant::Localizer;

QCoro::Task<> ShowOKDialog(QString content, QString title)
{
    const QStringList buttons{Localizer::GetString("OK")};
    co_await ShowChoice(content, title, buttons);
}

QCoro::Task<> ShowErrorDialog(QString content, QString title)
{
    return ShowOKDialog(content, title.isEmpty() ? Localizer::GetString("Error") : title);
}

QCoro::Task<DialogResult> ShowYesNoDialog(QString content, QString title)
{
    auto question = ShowAlert(content, title, Localizer::GetString("Yes"), Localizer::GetString("No"));
    const bool yes = co_await question;
    co_return yes ? DialogResult::Yes : DialogResult::No;
}

QCoro::Task<bool> ShowAlert(QString msg, QString title, QString actionButtonText, QString closeButtonText)
{
    const QStringList buttons{actionButtonText, closeButtonText};
    const std::optional<int> choice = co_await ShowChoice(msg, title, buttons);
    co_return choice == 0;
}

QCoro::Task<std::optional<int>> ShowChoice(QString content, QString title, QStringList buttons)
{
    MessageBox box(content, title, buttons);
    co_await box.ShowAndWait();
    co_return box.Choice();
}

} // namespace Fennick::QuillonMessageDialog
