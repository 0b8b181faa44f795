/*
 * Keeps the editor panel in step with the appointment editor and puts up the dialogs that editing
 * calls for. Signals from the editor and from the panel itself lead to `FollowEditor`, which asks
 * the editor for its present state instead of relying on which signal came. The questions and
 * pickers are coroutines, so the event loop goes on running until the user has answered.
 */
#include "ui/editor/AppointmentEditControl.h"

#include "common/locks/ReEntryLocker.h"
#include "common/text/Localizer.h"
#include "ui/editor/location/RouteDialog.h"
#include "ui/editor/people/ContactPicker.h"
#include "ui/kit/screens/QuillonMessageDialog.h"
#include "ui/kit/screens/ScreenHost.h"

#include <QCoroSignal>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace Brevant {

AppointmentEditControl::AppointmentEditControl() : Screen(Fennick::QmlFile("Quillon.Editor", "AppointmentEditView"))
{
    connect(&editor_, &AppointmentEditor::Opened, this, &AppointmentEditControl::FollowEditor);
    connect(&editor_, &AppointmentEditor::Closed, this, &AppointmentEditControl::FollowEditor);
    // The next appointment may have been opened while the panel was still sliding away.
    connect(this, &Screen::Closed, this, &AppointmentEditControl::FollowEditor);
}

void AppointmentEditControl::FollowEditor()
{
    ReEntryLocker::ExecuteWithExceptionHandling([this] { editor_.IsOpen() ? Show() : close(); }, "ShowEditor");
}

QCoro::Task<std::optional<int>> AppointmentEditControl::Ask(QString question, QString title, QStringList answers)
{
    return Fennick::QuillonMessageDialog::ShowChoice(question, title, answers);
}

QCoro::Task<> AppointmentEditControl::Tell(QString message)
{
    return Fennick::QuillonMessageDialog::ShowOKDialog(message);
}

QCoro::Task<QString> AppointmentEditControl::AskSavePath(QString fileName)
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    auto* dialog = new QFileDialog(nullptr, Localizer::GetString("ShareAppointment"),
                                   (documents.exists() ? documents : QDir::home()).filePath(fileName),
                                   Localizer::GetString("IcsFileFilter"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix("ics");
    dialog->setModal(true);
    // This returns at once, and the coroutine resumes on `finished`; `exec` would run a nested
    // event loop instead.
    dialog->show();
    const int result = co_await qCoro(dialog, &QDialog::finished);
    // The coroutine can resume inside the dialog's own signal, so deletion waits for the event
    // loop, and the next line can still read the dialog. Without a parent, nothing else would free
    // it.
    dialog->deleteLater();
    // Cancelling gives an empty path, as does an empty selection.
    co_return result == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

QCoro::Task<std::vector<MeetingPerson>> AppointmentEditControl::PickContacts(QUuid preferredCalendarID)
{
    // The picker lives in the coroutine's frame, so it outlasts the wait and is destroyed after
    // its result is read.
    ContactPicker picker(preferredCalendarID);
    co_await picker.ShowAndWait();
    co_return picker.Picked();
}

void AppointmentEditControl::ShowRouteDialog(const QString& destination)
{
    Fennick::ShowDetached<RouteDialog>(destination);
}

} // namespace Brevant
