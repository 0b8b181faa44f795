#include "support/http/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <ostream>
#include <stdexcept>

namespace Brevant {

QJsonObject Json(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(QString(text).replace('\'', '"').toUtf8());
    if (!document.isObject())
        throw std::invalid_argument("No JSON object: " + text.toStdString());
    return document.object();
}

} // namespace Brevant

void PrintTo(const QJsonValue& value, std::ostream* out)
{
    *out << QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1).toStdString();
}

void PrintTo(const QJsonObject& object, std::ostream* out)
{
    PrintTo(QJsonValue(object), out);
}
