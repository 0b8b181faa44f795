#pragma once

#include "viewmodels/calendar/ManagedViewModel.h"
#include "viewmodels/layout/ViewCalendarItem.h"

#include <vector>

namespace Brevant {

class Model;

/// The items that a view of the period shows, earliest and then longest first. Blocks.
std::vector<ICalendarItem> QueryCalendarItems(Model& model, const Period& period);

/// An item of no length overlaps the period that it lies in.
bool Overlaps(const ICalendarItem& item, const Period& period);

/// The whole item in its colour, without time text or location.
ViewCalendarItem ToViewCalendarItem(const ICalendarItem& item);

/// The tool tip of an item whose `Time` has been set, at the place where the item is.
QString ToolTipOf(const ViewCalendarItem& item, const QString& location);

/// Where a view of whole days lets an item end: a night out of less than eight hours belongs to its first day alone.
DateTime EndWithoutShortNight(DateTime start, DateTime end);

} // namespace Brevant
