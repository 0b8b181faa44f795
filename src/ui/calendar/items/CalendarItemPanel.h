#pragma once

#include "ui/calendar/items/WatchedPage.h"
#include "viewmodels/layout/ViewCalendarItem.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <optional>
#include <vector>

namespace Brevant {

/// Shows some of a page's items as buttons. It keeps the buttons it has made and gives them other items, so turning a
/// page creates next to nothing.
class CalendarItemPanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the item grids")
    Q_PROPERTY(Brevant::ManagedViewModel* page READ Page WRITE SetPage NOTIFY pageChanged)
    /// Makes a `CalendarItemButton`.
    Q_PROPERTY(QQmlComponent* delegate MEMBER delegate_ NOTIFY layoutChanged)

public:
    ManagedViewModel* Page() const { return page_.Get(); }
    void SetPage(ManagedViewModel* page);

Q_SIGNALS:
    void pageChanged();
    /// A property that decides what is shown where has changed.
    void layoutChanged();

protected:
    struct PlacedItem
    {
        const ViewCalendarItem* Item;
        QRect Box;
    };

    explicit CalendarItemPanel(QQuickItem* parent);

    /// Called at most once a frame, after the page, its items or the panel's size have changed.
    virtual std::vector<PlacedItem> PlaceItems() = 0;

private:
    /// What a button was last given.
    struct Shown
    {
        QRect Box;
        QString ItemId;
        QColor Color;
        bool IsTask = false;
        QString Time;
        QString Detail;
        QString Subject;
        QString ToolTip;

        bool operator==(const Shown&) const = default;
    };
    struct Button
    {
        QQuickItem* Element;
        std::optional<Shown> Showing;
    };

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    QQuickItem* CreateCalendarItemElement();
    static void Show(Button& button, Shown shown);

    WatchedPage page_{*this};
    QQmlComponent* delegate_ = nullptr;
    std::vector<Button> buttons_;
};

} // namespace Brevant
