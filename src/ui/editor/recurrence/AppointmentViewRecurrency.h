#pragma once

#include "model/items/Appointment.h"
#include "ui/editor/recurrence/RecurrenceChoices.h"
#include "ui/kit/pickers/DateField.h"

namespace Brevant {

/// The recurrence part of the editor. Each list is a property of labels beside the index of the chosen one.
class AppointmentViewRecurrency : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isRecurrencyChecked READ IsRecurrencyChecked WRITE SetRecurrencyChecked NOTIFY Changed)
    Q_PROPERTY(bool isPatternVisible READ IsPatternVisible NOTIFY Changed)
    Q_PROPERTY(QString summary READ Summary CONSTANT)
    Q_PROPERTY(QString timeSpanNumber READ TimeSpanNumber WRITE SetTimeSpanNumber NOTIFY Changed)
    Q_PROPERTY(QStringList timeSpans READ TimeSpans CONSTANT)
    Q_PROPERTY(int timeSpanIndex READ TimeSpanIndex WRITE SetTimeSpanIndex NOTIFY Changed)
    Q_PROPERTY(QVariantList dayCheckBoxes READ DayCheckBoxes NOTIFY Changed)
    Q_PROPERTY(QStringList ordinalDays READ OrdinalDays NOTIFY Changed)
    Q_PROPERTY(int ordinalDayIndex READ OrdinalDayIndex WRITE SetOrdinalDayIndex NOTIFY Changed)
    Q_PROPERTY(QStringList daysOfMonth READ DaysOfMonth CONSTANT)
    Q_PROPERTY(int dayOfMonthIndex READ DayOfMonthIndex WRITE SetDayOfMonthIndex NOTIFY Changed)
    Q_PROPERTY(QStringList months READ Months CONSTANT)
    Q_PROPERTY(int monthIndex READ MonthIndex WRITE SetMonthIndex NOTIFY Changed)
    Q_PROPERTY(QStringList ends READ Ends CONSTANT)
    Q_PROPERTY(int endIndex READ EndIndex WRITE SetEndIndex NOTIFY Changed)
    Q_PROPERTY(QString numberOfRepititions READ NumberOfRepititions WRITE SetNumberOfRepititions NOTIFY Changed)
    Q_PROPERTY(Fennick::DateField* endDate READ EndDate CONSTANT)

public:
    /// The values of `timeSpanIndex` and `endIndex`, for the view.
    enum Unit { InDays, InWeeks, InMonths, InYears };
    Q_ENUM(Unit)
    enum Ending { Never, AfterXInstances, OnDate };
    Q_ENUM(Ending)

    explicit AppointmentViewRecurrency(const IAppointment& appointment);

    bool IsRecurrencyChecked() const { return isChecked_; }
    void SetRecurrencyChecked(bool isChecked);
    /// Whether the rule is there to be edited.
    bool IsPatternVisible() const { return isChecked_ && isEditable_; }
    /// The rule in words, for a series whose rule cannot be edited, and whatever the service says about it.
    QString Summary() const;

    /// The two numbers are typed; a text that is not a 32-bit number counts as 0.
    QString TimeSpanNumber() const { return QString::number(choices_.TimeSpanNumber); }
    void SetTimeSpanNumber(const QString& text) { Choose(choices_.TimeSpanNumber, text.toInt()); }
    QString NumberOfRepititions() const { return QString::number(choices_.NumberOfRepititions); }
    void SetNumberOfRepititions(const QString& text) { Choose(choices_.NumberOfRepititions, text.toInt()); }

    QStringList TimeSpans() const;
    int TimeSpanIndex() const { return int(choices_.TimeSpan); }
    void SetTimeSpanIndex(int index) { Choose(choices_.TimeSpan, RecurrencyTimespan(index)); }
    /// Each with `label`, `name` and `isChecked`.
    QVariantList DayCheckBoxes() const;
    Q_INVOKABLE void toggleDay(int index);
    QStringList OrdinalDays() const;
    int OrdinalDayIndex() const { return int(Ordinals().indexOf(choices_.OrdinalDay)); }
    void SetOrdinalDayIndex(int index) { Choose(choices_.OrdinalDay, Ordinals().value(index, 1)); }
    QStringList DaysOfMonth() const;
    int DayOfMonthIndex() const;
    void SetDayOfMonthIndex(int index);
    QStringList Months() const;
    int MonthIndex() const { return choices_.Month - 1; }
    void SetMonthIndex(int index) { Choose(choices_.Month, index + 1); }
    QStringList Ends() const;
    int EndIndex() const { return int(choices_.End); }
    /// Choosing an end on a date proposes today, or the series' first day when that is later.
    void SetEndIndex(int index);
    /// Offers no day before the series' start.
    Fennick::DateField* EndDate() { return &endDate_; }

    /// Call when the appointment has moved to another day.
    void FollowStart(DateTime start);
    bool HasChanged() const;

    /// The key of the message that refuses the choices for this appointment, if any does.
    std::optional<QString> FindProblem(const IAppointment& appointment) const;
    /// Gives the appointment its rule, and moves it onto the first day of that rule.
    void Persist(IAppointment& appointment) const;

Q_SIGNALS:
    void Changed();

private:
    template <class T>
    void Choose(T& choice, T value)
    {
        choice = value;
        Q_EMIT Changed();
    }

    QList<int> Ordinals() const;
    /// Moves an end on a date that lies before the start to the later of today and the start.
    void KeepEndFromStart();
    bool KeepsStoredRule(DateTime start) const;
    RecurrencePatternBase GetCurrentPattern(DateTime start) const;

    const bool isNew_;
    const DateTime storedStart_;
    const std::optional<RecurrenceInfo> stored_;
    /// The stored rule, if the controls can show it.
    const std::optional<RecurrencePatternBase> storedPattern_;
    const bool isEditable_;
    const bool wasChecked_;
    const RecurrenceChoices initialChoices_;

    bool isChecked_ = wasChecked_;
    RecurrenceChoices choices_ = initialChoices_;
    DateTime start_ = storedStart_;
    Fennick::DateField endDate_{this};
};

} // namespace Brevant
