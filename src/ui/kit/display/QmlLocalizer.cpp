#include "ui/kit/display/QmlLocalizer.h"

#include "common/text/Localizer.h"

#include <QQmlInfo>

namespace Fennick {

QString QmlLocalizer::text(QString key, const QStringList& arguments) const
{
    key.replace('.', '\\');
    if (!Brevant::Localizer::Contains(key))
        qmlWarning(this) << "No text for the key " << key;
    return Brevant::Localizer::GetString(key, arguments);
}

} // namespace Fennick
