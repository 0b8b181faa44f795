#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Brevant::Clipboard {

bool SetText(const QString& text)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QGuiApplication::clipboard()->setText(text);
    return true;
}

} // namespace Brevant::Clipboard
