#pragma once

#include "common/colors/QuillonTheming.h"

namespace Fennick {

/// What settings, dialogs and the editor may ask of the main page.
class IMainPageHelper
{
public:
    virtual ~IMainPageHelper() = default;

    /// Gives the keyboard back to the calendar view after something above it has closed.
    virtual void ResetViewInstance() = 0;
    /// Builds the views anew, at the same view and date, after a change to a setting that shapes them.
    virtual void RestartAllViewsInstance() = 0;
    /// The same after a change of the first day of the week, which also moves the range of dates.
    virtual void ResetFirstDayOfWeek() = 0;
    virtual void SetBackgroundImageUri(Brevant::QuillonTheming::BackgroundPicture picture) = 0;
};

} // namespace Fennick
