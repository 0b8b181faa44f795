#include "ui/kit/theme/Theme.h"

#include "ui/kit/theme/Contrast.h"

namespace Fennick {

Theme::Theme() : ThemePalette(From(ThemeChoice{})) {}

Theme& Theme::Instance()
{
    static Theme theme;
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(&Instance(), QJSEngine::CppOwnership);
    return &Instance();
}

void Theme::Reload()
{
    static_cast<ThemePalette&>(*this) = From(ThemeChoice::Stored());
    Q_EMIT Changed();
}

void Theme::SetAnimated(bool animated)
{
    animated_ = animated;
    Q_EMIT Changed();
}

QColor Theme::textOn(const QColor& ground) const
{
    return ContrastRatio(ground, Qt::white) >= 2.5 ? Qt::white : Qt::black;
}

} // namespace Fennick
