/*
 * Turns the boxes that a subclass places into delegate buttons. A new page, layout property or
 * size only requests a polish, and Qt Quick runs `updatePolish` before the next frame, so several
 * changes are handled in one pass. There the first placed item goes to the first button and so on;
 * missing buttons are made, and surplus ones are hidden but kept.
 */
#include "ui/calendar/items/CalendarItemPanel.h"

#include <QQmlContext>

namespace Brevant {

CalendarItemPanel::CalendarItemPanel(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &CalendarItemPanel::layoutChanged, this, &QQuickItem::polish);
}

void CalendarItemPanel::SetPage(ManagedViewModel* page)
{
    if (page_.Set(page))
        Q_EMIT pageChanged();
}

void CalendarItemPanel::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The boxes are relative to the panel, so moving it needs no new placement.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void CalendarItemPanel::updatePolish()
{
    const std::vector<PlacedItem> placed = PlaceItems();
    for (size_t index = 0; index < placed.size(); ++index) {
        // At most one button is missing at each step, so after the loop there are at least as many
        // buttons as items, which `subspan` below relies on.
        if (index == buttons_.size())
            buttons_.push_back({CreateCalendarItemElement()});
        const ViewCalendarItem& item = *placed[index].Item;
        Show(buttons_[index], {.Box = placed[index].Box,
                               .ItemId = item.UniqueModelID.ToString(),
                               .Color = item.Color,
                               .IsTask = item.CalendarItemType == CalendarItemType::Task,
                               .Time = item.Time,
                               .Detail = item.Location.simplified(),
                               .Subject = item.Subject.simplified(),
                               .ToolTip = item.ToolTip});
    }
    for (Button& spare : std::span(buttons_).subspan(placed.size())) {
        spare.Element->setFocus(false);
        spare.Element->setVisible(false);
        // Without this, `Show` would take the same item for unchanged when it comes back and leave
        // the button hidden.
        spare.Showing.reset();
    }
}

void CalendarItemPanel::Show(Button& button, Shown shown)
{
    // A saved edit refills the whole page: a button that shows what it showed before keeps its laid-out texts.
    if (button.Showing == shown)
        return;
    QQuickItem& element = *button.Element;
    element.setPosition(shown.Box.topLeft());
    element.setSize(shown.Box.size());
    element.setProperty("itemId", shown.ItemId);
    element.setProperty("itemColor", shown.Color);
    element.setProperty("isTask", shown.IsTask);
    element.setProperty("time", shown.Time);
    element.setProperty("detail", shown.Detail);
    element.setProperty("subject", shown.Subject);
    element.setProperty("toolTipText", shown.ToolTip);
    QMetaObject::invokeMethod(&element, "refresh");
    element.setVisible(true);
    button.Showing = std::move(shown);
}

QQuickItem* CalendarItemPanel::CreateCalendarItemElement()
{
    // The parents are set before `completeCreate`, so they are in place when
    // `Component.onCompleted` runs. The first makes the panel the owner, the second puts the
    // button into its scene.
    auto* button = qobject_cast<QQuickItem*>(delegate_->beginCreate(delegate_->creationContext()));
    Q_ASSERT(button);
    button->setParent(this);
    button->setParentItem(this);
    delegate_->completeCreate();
    return button;
}

} // namespace Brevant
