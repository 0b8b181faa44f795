#pragma once

#include "viewmodels/paging/VirtualCollection.h"

#include <QPointer>

namespace Brevant {

/// How QML holds a page of a collection: the page lives for as long as a handle points at its index.
class PageHandle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Brevant::VirtualCollection* pages READ Pages WRITE SetPages NOTIFY positionChanged)
    Q_PROPERTY(int index READ Index WRITE SetIndex NOTIFY positionChanged)
    /// Null at a position that holds no page.
    Q_PROPERTY(Brevant::ManagedViewModel* page READ Page NOTIFY pageChanged)

public:
    using QObject::QObject;

    VirtualCollection* Pages() const { return pages_; }
    void SetPages(VirtualCollection* pages) { MoveTo(pages, index_); }
    int Index() const { return index_; }
    void SetIndex(int index) { MoveTo(pages_, index); }
    ManagedViewModel* Page() const { return page_.get(); }

Q_SIGNALS:
    void positionChanged();
    void pageChanged();

private:
    void MoveTo(VirtualCollection* pages, int index);

    QPointer<VirtualCollection> pages_;
    int index_ = -1;
    std::shared_ptr<ManagedViewModel> page_;
};

} // namespace Brevant
