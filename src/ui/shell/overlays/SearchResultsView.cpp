#include "ui/shell/overlays/SearchResultsView.h"

#include "common/locks/ReEntryLocker.h"

namespace Brevant {

void SearchResultsView::openItem(const QString& itemId)
{
    ReEntryLocker::ExecuteWithExceptionHandlingAsync(
        [this, itemId] { return navigator_.NavigateToCalendarItem(UniqueModelID::Parse(itemId)); },
        "btnCalendarItem_Click");
}

} // namespace Brevant
