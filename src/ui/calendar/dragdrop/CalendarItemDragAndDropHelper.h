#pragma once

#include "model/items/Appointment.h"
#include "viewmodels/calendar/ManagedViewModel.h"

#include <QCoroTask>
#include <QStringList>
#include <optional>
#include <vector>

namespace Brevant {

/// Takes an item that was dropped on a view: checks that it may move, asks the user what to do, and does it.
///
/// Every drop ends with exactly one `finished`. In between, `optionsReady` asks for `move`, `copy` or `cancel`. Both
/// carry the drop's number, which `nextDrop` tells the target before it hands the drop on, so that a drop that ends at
/// once ends only its own target's wait.
class CalendarItemDragAndDropHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each view has one")
    Q_PROPERTY(QString moveText READ MoveText NOTIFY optionsChanged)
    /// Empty when the item cannot be copied.
    Q_PROPERTY(QString copyText READ CopyText NOTIFY optionsChanged)
    /// The times to choose from after a drop on an hour; otherwise none.
    Q_PROPERTY(QStringList suggestions READ Suggestions NOTIFY optionsChanged)

public:
    /// The full and the half hour and, in its place among them, the minute at which the item started.
    static std::vector<TimeSpan> TimeOptions(int hour, int minute);

    /// The number that the next drop handed over will carry.
    Q_INVOKABLE int nextDrop() const { return lastDrop_ + 1; }

    /// The payload is the text form of the item's id; `day` counts from the first day that the page shows.
    Q_INVOKABLE void handleDropOnDay(const QString& payload, Brevant::ManagedViewModel* page, int day);
    Q_INVOKABLE void handleDropOnHour(const QString& payload, Brevant::ManagedViewModel* page, int day, int hour);
    Q_INVOKABLE void handleDropOnWholeDay(const QString& payload, Brevant::ManagedViewModel* page, int day);

    Q_INVOKABLE void move(int suggestion = 0) { Choose(DropCalendarItemOption::Move, suggestion); }
    Q_INVOKABLE void copy(int suggestion = 0) { Choose(DropCalendarItemOption::Copy, suggestion); }
    /// Does nothing once the drop has been answered.
    Q_INVOKABLE void cancel();

    QString MoveText() const;
    QString CopyText() const;
    QStringList Suggestions() const;

Q_SIGNALS:
    void optionsChanged();
    void optionsReady(int drop);
    void finished(int drop);

private:
    enum class DropCalendarItemOption { Move, Copy };
    enum class Target { Day, Hour, WholeDay };

    struct Drop
    {
        int Number;
        IAppointment Appointment;
        Target On;
        /// Where the appointment would start, for each choice.
        std::vector<DateTime> Starts;
    };

    QCoro::Task<> HandleDrop(QString payload, Target target, DateTime start);
    static QCoro::Task<std::optional<IAppointment>> TryGetDraggableAppointment(QString payload);
    void Choose(DropCalendarItemOption option, int suggestion);

    /// The one whose choice is awaited.
    std::optional<Drop> drop_;
    int lastDrop_ = 0;
};

} // namespace Brevant
