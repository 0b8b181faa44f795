#pragma once

#include "ui/calendar/items/CalendarItemPanel.h"

namespace Brevant {

/// The timed items of one day of a day or week page, over the whole 24 hours.
class RelativeCalendarItemsGrid : public Brevant::CalendarItemPanel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int column MEMBER column_ NOTIFY layoutChanged)
    /// The part of the panel that is in sight, and whether items lie outside it.
    Q_PROPERTY(double viewTop MEMBER viewTop_ NOTIFY viewChanged)
    Q_PROPERTY(double viewBottom MEMBER viewBottom_ NOTIFY viewChanged)
    Q_PROPERTY(bool hasItemsAbove READ HasItemsAbove NOTIFY viewChanged)
    Q_PROPERTY(bool hasItemsBelow READ HasItemsBelow NOTIFY viewChanged)

public:
    explicit RelativeCalendarItemsGrid(QQuickItem* parent = nullptr) : CalendarItemPanel(parent) {}

    bool HasItemsAbove() const;
    bool HasItemsBelow() const;

Q_SIGNALS:
    void viewChanged();

private:
    std::vector<PlacedItem> PlaceItems() override;

    int column_ = 0;
    double viewTop_ = 0;
    double viewBottom_ = 0;
    std::vector<QRect> boxes_;
};

/// The all-day items of a day or week page. Its implicit height is that of the rows in use.
class WholeDayCalendarItemsGrid : public Brevant::CalendarItemPanel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WholeDayCalendarItemsGrid(QQuickItem* parent = nullptr) : CalendarItemPanel(parent) {}

private:
    std::vector<PlacedItem> PlaceItems() override;
};

/// The bars of one week of a month page, in as many rows as its height allows.
class DetailedCalendarItemGrid : public Brevant::CalendarItemPanel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int week MEMBER week_ NOTIFY layoutChanged)
    /// For each day "+2" when it has two rows more than are shown, or an empty text.
    Q_PROPERTY(QStringList extraAppointments READ ExtraAppointments NOTIFY extraAppointmentsChanged)

public:
    explicit DetailedCalendarItemGrid(QQuickItem* parent = nullptr);

    const QStringList& ExtraAppointments() const { return extraAppointments_; }

Q_SIGNALS:
    void extraAppointmentsChanged();

private:
    std::vector<PlacedItem> PlaceItems() override;

    int week_ = 0;
    QStringList extraAppointments_;
};

} // namespace Brevant
