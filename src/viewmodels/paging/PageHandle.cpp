#include "viewmodels/paging/PageHandle.h"

namespace Brevant {

void PageHandle::MoveTo(VirtualCollection* pages, int index)
{
    if (pages == pages_ && index == index_)
        return;
    pages_ = pages;
    index_ = index;
    Q_EMIT positionChanged();

    // The old page stays alive until the bindings have let go of it.
    const auto previous = std::exchange(page_, pages_ ? pages_->GetIndex(index_) : nullptr);
    if (page_ != previous)
        Q_EMIT pageChanged();
}

} // namespace Brevant
