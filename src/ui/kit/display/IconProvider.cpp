#include "ui/kit/display/IconProvider.h"

#include <QPainter>
#include <QSvgRenderer>

// The macro does not work inside a namespace.
static void LinkIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace Fennick {

IconProvider::IconProvider() : QQuickImageProvider(Image)
{
    LinkIcons();
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QSvgRenderer shape(":/icons/" + id.section('/', 0, 0) + ".svg");
    if (!shape.isValid())
        return {};

    *size = requestedSize.isEmpty() ? shape.defaultSize() : requestedSize;
    QImage image(*size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    shape.render(&painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor('#' + id.section('/', 1)));
    return image;
}

} // namespace Fennick
