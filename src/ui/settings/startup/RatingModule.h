#pragma once

namespace Brevant::RatingModule {

/// Opens the page on which the user rates and reviews Quillon, as the deployment names it; false when it names none
/// or nothing could open it. A desktop has no rating prompt of its own, so this is always the page.
bool ShowRatingDialog();

} // namespace Brevant::RatingModule
