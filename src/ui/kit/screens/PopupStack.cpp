#include "ui/kit/screens/PopupStack.h"

#include <algorithm>

namespace Fennick {

void PopupStack::opening(QObject* popup)
{
    if (!popup)
        return;
    Remove(popup);
    popups_.emplace_back(popup);
    connect(popup, &QObject::destroyed, this, &PopupStack::closing, Qt::UniqueConnection);
    Q_EMIT topChanged();
}

void PopupStack::closing(QObject* popup)
{
    const std::size_t before = popups_.size();
    Remove(popup);
    if (popups_.size() != before)
        Q_EMIT topChanged();
}

bool PopupStack::covers(QObject* popup, QObject* top) const
{
    if (!popup || popup == top)
        return false;
    return std::ranges::any_of(popups_, [popup](const QPointer<QObject>& open) { return open == popup; });
}

QList<QQuickItem*> PopupStack::beneath(QObject* popup) const
{
    QList<QQuickItem*> items;
    for (const QPointer<QObject>& open : popups_) {
        if (open == popup)
            break;
        // A popup is drawn by the item that holds its content.
        if (const auto* content = open ? open->property("contentItem").value<QQuickItem*>() : nullptr)
            items << content->parentItem();
    }
    items.removeAll(nullptr);
    return items;
}

void PopupStack::Remove(const QObject* popup)
{
    std::erase_if(popups_, [popup](const QPointer<QObject>& open) { return !open || open == popup; });
}

} // namespace Fennick
