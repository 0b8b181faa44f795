#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace Fennick {

/// The text table for QML: `Localizer.text("Today")`, `Localizer.text("ErrorCount", [3])`.
class QmlLocalizer : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Localizer)
    QML_SINGLETON

public:
    /// A point in the key stands for a backslash. An unknown key gives a QML warning, which fails the tests.
    Q_INVOKABLE QString text(QString key, const QStringList& arguments = {}) const;
};

} // namespace Fennick
