#pragma once

#include <QString>
#include <QStringList>

namespace Brevant {

/// What a Linux desktop can show of a toast document.
struct ToastContent
{
    QString Title;
    QString Body;
    /// Handed to the application when the toast is clicked.
    QString LaunchArgument;

    static ToastContent FromXml(const QString& document);
};

/// What a tray item can show of a tile document.
struct TileContent
{
    QString Heading;
    /// The rows of the large tile; an empty one separates today from the days after it.
    QStringList Rows;
    /// The first few items, not cut short.
    QStringList Status;

    static TileContent FromXml(const QString& document);
};

int BadgeValueFromXml(const QString& document);

} // namespace Brevant
