#pragma once

#include "model/items/MeetingPerson.h"

#include <QCoroTask>
#include <QStringList>
#include <QUuid>
#include <optional>
#include <vector>

namespace Brevant {

/// Everything that the editor's rules need to ask of the user or tell them. Texts are ready to show.
class IEditorPrompts
{
public:
    virtual ~IEditorPrompts() = default;

    /// The index of the chosen answer, of which the first is the default; none when the question was dismissed.
    virtual QCoro::Task<std::optional<int>> Ask(QString question, QString title, QStringList answers) = 0;
    virtual QCoro::Task<> Tell(QString message) = 0;
    /// Where to save a file; empty when the user would rather not.
    virtual QCoro::Task<QString> AskSavePath(QString fileName) = 0;
    virtual QCoro::Task<std::vector<MeetingPerson>> PickContacts(QUuid preferredCalendarID) = 0;
    virtual void ShowRouteDialog(const QString& destination) = 0;
};

} // namespace Brevant
