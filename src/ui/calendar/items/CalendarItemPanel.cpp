#include "ui/calendar/items/CalendarItemPanel.h"

#include <QQmlContext>

namespace Brevant {
namespace {

void Show(QQuickItem& button, const ViewCalendarItem& item, const QRect& box)
{
    button.setPosition(box.topLeft());
    button.setSize(box.size());
    button.setProperty("itemId", item.UniqueModelID.ToString());
    button.setProperty("itemColor", item.Color);
    button.setProperty("isTask", item.CalendarItemType == CalendarItemType::Task);
    button.setProperty("time", item.Time);
    button.setProperty("detail", item.Location.simplified());
    button.setProperty("subject", item.Subject.simplified());
    QMetaObject::invokeMethod(&button, "refresh");
    button.setVisible(true);
}

} // namespace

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
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void CalendarItemPanel::updatePolish()
{
    const std::vector<PlacedItem> placed = PlaceItems();
    for (size_t index = 0; index < placed.size(); ++index) {
        if (index == buttons_.size())
            buttons_.push_back(CreateCalendarItemElement());
        Show(*buttons_[index], *placed[index].Item, placed[index].Box);
    }
    for (QQuickItem* spare : std::span(buttons_).subspan(placed.size())) {
        spare->setFocus(false);
        spare->setVisible(false);
    }
}

QQuickItem* CalendarItemPanel::CreateCalendarItemElement()
{
    auto* button = qobject_cast<QQuickItem*>(delegate_->beginCreate(delegate_->creationContext()));
    Q_ASSERT(button);
    button->setParent(this);
    button->setParentItem(this);
    delegate_->completeCreate();
    return button;
}

} // namespace Brevant
