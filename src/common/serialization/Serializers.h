#pragma once

#include "common/serialization/Fields.h"

/// Records as XML. Any character but NUL survives, even those that XML forbids. Reading matches local names in any
/// order, expands no entities of the document's own, and throws `FormatException` for text that is malformed or does
/// not fit the record.
namespace Brevant::Serializers {

QString WriteXmlDocument(const Shape& shape, const void* value, const char* rootName);
QString WriteXmlElement(const Shape& shape, const void* value, const char* name);
RawXml WriteXmlContent(const Shape& shape, const void* value);
void ReadXmlDocument(const QByteArray& utf8, const Shape& shape, void* value);

/// A whole document as it is stored. The root is named `T::kXmlName` unless a name is given.
template <class T>
QString SerializeXml(const T& record, const char* rootName = nullptr)
{
    return WriteXmlDocument(ShapeOf<T>(), &record, rootName);
}

/// One element without the XML declaration, for use in a request.
template <class T>
QString SerializeXmlElement(const T& record, const char* name = nullptr)
{
    return WriteXmlElement(ShapeOf<T>(), &record, name);
}

/// The record's child elements alone, for a `RawXml` field of another record.
template <class T>
RawXml SerializeXmlContent(const T& record)
{
    return WriteXmlContent(ShapeOf<T>(), &record);
}

/// The root element is the record, whatever its name.
template <class T>
T DeserializeXml(const QByteArray& utf8)
{
    T record{};
    ReadXmlDocument(utf8, ShapeOf<T>(), &record);
    return record;
}

template <class T>
T DeserializeXml(const QString& xml)
{
    return DeserializeXml<T>(xml.toUtf8());
}

template <class T>
T DeserializeXml(const char* xml)
{
    return DeserializeXml<T>(QByteArray(xml));
}

template <class T>
T DeserializeXmlContent(const RawXml& content)
{
    return DeserializeXml<T>(QByteArray("<content>" + content.Text.toUtf8() + "</content>"));
}

/// Text made safe for element content or a double-quoted attribute.
QString EscapeXml(QStringView text);

} // namespace Brevant::Serializers
