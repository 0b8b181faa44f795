#pragma once

#include "common/colors/QuillonTheming.h"

#include <QColor>

namespace Fennick {

/// The darkest and the lightest pixel of a background picture where it is drawn, by relative luminance. No pixel of it
/// is darker than `Darkest` or lighter than `Lightest`, so text that stands out from both stands out from all of it.
struct PictureTones
{
    QColor Darkest = Qt::black;
    QColor Lightest = Qt::white;

    /// Read from the drawing at the size at which the window draws it, once for each picture. For the GUI thread.
    static const PictureTones& Of(Brevant::QuillonTheming::BackgroundPicture picture);
};

} // namespace Fennick
