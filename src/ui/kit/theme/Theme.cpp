/*
 * Recomputes the palette when the theme colours or the background picture change. The constructor,
 * the colour subscription and SetBackgroundPicture all end in Derive, which replaces the inherited
 * palette and then emits Changed.
 */
#include "ui/kit/theme/Theme.h"

#include "common/async/Worker.h"
#include "ui/kit/theme/Contrast.h"

namespace Fennick {

using namespace Brevant;

Theme::Theme() : colorsChanged_(SubscribeOnGui(QuillonColors::Changed, this, [this] { Derive(); }))
{
    Derive();
}

Theme& Theme::Instance()
{
    static Theme theme;
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would take ownership of the singleton and delete a static
    // object.
    QJSEngine::setObjectOwnership(&Instance(), QJSEngine::CppOwnership);
    return &Instance();
}

QUrl Theme::PictureUrl() const
{
    return QuillonTheming::GetBackgroundUri(picture_);
}

void Theme::SetBackgroundPicture(QuillonTheming::BackgroundPicture picture)
{
    picture_ = picture;
    Derive();
}

void Theme::Derive()
{
    const bool hasPicture = picture_ != QuillonTheming::BackgroundPicture::None;
    static_cast<ThemePalette&>(*this) =
        From(QuillonColors::Theme(), hasPicture ? std::optional(PictureTones::Of(picture_)) : std::nullopt);
    Q_EMIT Changed();
}

void Theme::SetAnimated(bool animated)
{
    animated_ = animated;
    Q_EMIT Changed();
}

QColor Theme::textOn(const QColor& ground) const
{
    // White wins from 2.5 on, even where black contrasts more: on #1e90ff white reaches about 3.2
    // and black about 6.5.
    return ContrastRatio(ground, Qt::white) >= 2.5 ? Qt::white : Qt::black;
}

QColor Theme::groundFor(const QColor& text, const QColor& color) const
{
    // Dark text on a saturated colour needs more contrast than white does to read as easily.
    return WithContrast(color, text, IsDark(text) ? 2 * kReadable : kReadable);
}

} // namespace Fennick
