#pragma once

#include <QJsonObject>
#include <QJsonValue>

namespace Brevant {

/// Reads an object whose texts stand in single quotes.
QJsonObject Json(const QString& text);

} // namespace Brevant

QT_BEGIN_NAMESPACE
void PrintTo(const QJsonValue& value, std::ostream* out);
void PrintTo(const QJsonObject& object, std::ostream* out);
QT_END_NAMESPACE
