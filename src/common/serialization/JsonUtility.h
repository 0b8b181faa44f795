#pragma once

#include "common/serialization/Fields.h"

/// Records as JSON: compact, in declared order, date-times in local time with their offset. Reading ignores the case of
/// keys and throws `FormatException` for text that is malformed or does not fit the record.
namespace Brevant::JsonUtility {

QString Encode(const Shape& shape, const void* value);
void Decode(const QByteArray& utf8, const Shape& shape, void* value);

template <class T>
QString EncodeJson(const T& value)
{
    return Encode(ShapeOf<T>(), &value);
}

template <class T>
T DecodeJson(const QByteArray& utf8)
{
    T value{};
    Decode(utf8, ShapeOf<T>(), &value);
    return value;
}

template <class T>
T DecodeJson(const QString& json)
{
    return DecodeJson<T>(json.toUtf8());
}

template <class T>
T DecodeJson(const char* json)
{
    return DecodeJson<T>(QByteArray(json));
}

} // namespace Brevant::JsonUtility
