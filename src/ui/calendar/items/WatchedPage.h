#pragma once

#include "viewmodels/calendar/ManagedViewModel.h"

#include <QPointer>
#include <QQuickItem>

namespace Brevant {

/// The page that an item shows. The item is polished whenever the page or its calendar items change.
class WatchedPage
{
public:
    explicit WatchedPage(QQuickItem& item) : item_(item) {}

    ManagedViewModel* Get() const { return page_; }

    /// False when it is the same page.
    bool Set(ManagedViewModel* page)
    {
        if (page == page_)
            return false;
        QObject::disconnect(connection_);
        page_ = page;
        if (page)
            connection_ = QObject::connect(page, &ManagedViewModel::calendarItemsChanged, &item_, &QQuickItem::polish);
        item_.polish();
        return true;
    }

private:
    QQuickItem& item_;
    QPointer<ManagedViewModel> page_;
    QMetaObject::Connection connection_;
};

} // namespace Brevant
