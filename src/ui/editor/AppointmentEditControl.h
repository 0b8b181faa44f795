#pragma once

#include "ui/editor/AppointmentEditor.h"
#include "ui/kit/screens/Screen.h"

namespace Brevant {

/// The editor in the window: a panel that is there while its `Editor` is open, and the dialogs for its prompts.
class AppointmentEditControl : public Fennick::Screen, private IEditorPrompts
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Brevant::AppointmentEditor* editor READ Editor CONSTANT)

public:
    AppointmentEditControl();

    AppointmentEditor* Editor() { return &editor_; }

private:
    QCoro::Task<std::optional<int>> Ask(QString question, QString title, QStringList answers) override;
    QCoro::Task<> Tell(QString message) override;
    QCoro::Task<QString> AskSavePath(QString fileName) override;
    QCoro::Task<std::vector<MeetingPerson>> PickContacts(QUuid preferredCalendarID) override;
    void ShowRouteDialog(const QString& destination) override;

    void FollowEditor();

    AppointmentEditor editor_{*this};
};

} // namespace Brevant
