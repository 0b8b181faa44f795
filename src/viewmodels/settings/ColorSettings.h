#pragma once

#include <QColor>
#include <vector>

namespace Brevant {

/// The colours of the colour settings, for as long as they are shown. GUI thread only.
class ColorSettings
{
public:
    ColorSettings();

    /// The colours of the calendar categories in the palette in use.
    const std::vector<QColor>& Colors() const { return colors_; }
    /// The ids of the categories a calendar may have.
    static std::vector<int> Categories();
    /// After the palette has changed.
    void ReloadColors();

private:
    std::vector<QColor> colors_;
};

} // namespace Brevant
