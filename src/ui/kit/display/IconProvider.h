#pragma once

#include <QQuickImageProvider>

namespace Fennick {

/// Draws "image://icon/NAME/COLOUR" for `Icon.qml`; the colour is hexadecimal, without its number sign.
class IconProvider : public QQuickImageProvider
{
public:
    IconProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace Fennick
