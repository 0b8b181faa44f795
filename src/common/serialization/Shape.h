#pragma once

#include "common/serialization/EnumNames.h"
#include "common/time/DateTime.h"

#include <QString>
#include <QUuid>
#include <functional>
#include <optional>
#include <vector>

namespace Brevant {

template <class Record>
class FieldList;
struct Shape;

/// The content of an element, or a JSON value, kept as text for someone else to read.
struct RawXml
{
    QString Text;
    bool operator==(const RawXml&) const = default;
};

struct RawJson
{
    QString Text;
    bool operator==(const RawJson&) const = default;
};

/// Gives a field's values a text form of their own. The pointers are to the plain value, inside any optional or list.
class Converter
{
public:
    virtual QString Write(const void* value) const = 0;
    /// False leaves the value absent. `token` is the kind of JSON value: "String", "Integer", "Null" and so on.
    virtual bool Read(const QString& text, QLatin1String token, void* value) const = 0;

protected:
    ~Converter() = default;
};

/// One field of a record, with the options that `FieldList` lets a record chain.
struct Field
{
    enum class Place { Element, Attribute, Text };

    Field(const char* name, std::ptrdiff_t offset, const Shape& (*shape)())
        : Name(name), NameInXml(name), Offset(offset), GetShape(shape)
    {
    }

    /// An empty optional is written as null (`xsi:nil` in XML) instead of being left out.
    Field& KeepNull() { return Set(KeepsNull, true); }
    /// An empty text or list is left out.
    Field& OmitEmpty() { return Set(OmitsEmpty, true); }
    Field& With(const Converter& converter) { return Set(Conversion, &converter); }

    /// JSON holds an enumeration's name instead of its number. XML always does.
    Field& ByName() { return Set(EnumByName, true); }
    Field& JsonOnly() { return Set(InXml, false); }

    Field& XmlOnly() { return Set(InJson, false); }
    Field& XmlName(const char* name) { return Set(NameInXml, name); }
    Field& Namespace(const char* uri) { return Set(XmlNamespace, uri); }
    Field& Attribute() { return Set(XmlPlace, Place::Attribute); }
    /// The field is the text of the record's own element.
    Field& Text() { return Set(XmlPlace, Place::Text); }
    /// A list is an element that holds one of this name for each item; only those are read back.
    Field& Items(const char* name) { return Set(ItemName, name); }
    /// A list is the field's own element, repeated.
    Field& Repeated() { return Set(IsRepeated, true); }

    const void* In(const void* record) const { return static_cast<const char*>(record) + Offset; }
    void* In(void* record) const { return static_cast<char*>(record) + Offset; }
    bool IsLeftOut(const void* record) const;

    const char* Name;
    const char* NameInXml;
    std::ptrdiff_t Offset;
    /// Asked only when needed, so that a record may hold a list of itself.
    const Shape& (*GetShape)();
    const Converter* Conversion = nullptr;
    const char* XmlNamespace = nullptr;
    const char* ItemName = nullptr;
    Place XmlPlace = Place::Element;
    bool KeepsNull = false;
    bool OmitsEmpty = false;
    bool EnumByName = false;
    bool IsRepeated = false;
    bool InJson = true;
    bool InXml = true;

private:
    template <class T>
    Field& Set(T& option, T value)
    {
        option = value;
        return *this;
    }
};

/// What the JSON and XML code know of a C++ type. It keeps them out of headers: only this is instantiated per type.
struct Shape
{
    enum class Kind { Bool, Integer, Double, Enum, Text, DateTime, Guid, Xml, Json, Optional, List, Record, StoredAs };

    Kind Is;
    const char* XmlName = "item";

    // Integer and Enum
    qint64 (*GetNumber)(const void*) = nullptr;
    bool (*SetNumber)(void*, qint64) = nullptr;
    const EnumTable* Names = nullptr;

    // Optional (none or one item), List, and for `Inner` StoredAs too
    const Shape& (*Inner)() = nullptr;
    size_t (*Count)(const void*) = nullptr;
    const void* (*Item)(const void*, size_t) = nullptr;
    void* (*Add)(void*) = nullptr;
    void (*Clear)(void*) = nullptr;

    // Record
    std::vector<Field> Fields;
    const char* XmlNamespace = nullptr;

    // StoredAs
    void (*WriteStored)(const void*, const std::function<void(const void*)>&) = nullptr;
    void (*ReadStored)(void*, const std::function<void(void*)>&) = nullptr;

    /// The text form of a plain value. Reading throws `FormatException`, and gives false for a value that is absent.
    QString ToText(const void* value, const Field* field) const;
    bool FromText(const QString& text, void* value, const Field* field, QLatin1String token) const;
};

template <class T>
const Shape& ShapeOf();

namespace Shapes {

template <class T>
Shape Number(Shape::Kind kind)
{
    Shape shape{kind, "int"};
    shape.GetNumber = [](const void* value) { return static_cast<qint64>(*static_cast<const T*>(value)); };
    shape.SetNumber = [](void* value, qint64 number) {
        return static_cast<qint64>(*static_cast<T*>(value) = static_cast<T>(number)) == number;
    };
    if constexpr (NamedEnum<T>)
        shape.Names = &EnumTableOf(T{});
    return shape;
}

template <class T>
Shape Optional()
{
    Shape shape{Shape::Kind::Optional};
    shape.Inner = &ShapeOf<typename T::value_type>;
    shape.Count = [](const void* value) -> size_t { return static_cast<const T*>(value)->has_value(); };
    shape.Item = [](const void* value, size_t) -> const void* { return &**static_cast<const T*>(value); };
    shape.Add = [](void* value) -> void* { return &static_cast<T*>(value)->emplace(); };
    shape.Clear = [](void* value) { static_cast<T*>(value)->reset(); };
    return shape;
}

template <class T>
Shape List()
{
    Shape shape{Shape::Kind::List};
    shape.Inner = &ShapeOf<typename T::value_type>;
    shape.Count = [](const void* value) -> size_t { return static_cast<const T*>(value)->size(); };
    shape.Item = [](const void* value, size_t i) -> const void* { return &(*static_cast<const T*>(value))[i]; };
    shape.Add = [](void* value) -> void* { return &static_cast<T*>(value)->emplace_back(); };
    shape.Clear = [](void* value) { static_cast<T*>(value)->clear(); };
    return shape;
}

template <class T>
Shape Record()
{
    Shape shape{Shape::Kind::Record};
    FieldList<T> fields(shape.Fields);
    T::Describe(fields);
    if constexpr (requires { T::kXmlName; })
        shape.XmlName = T::kXmlName;
    if constexpr (requires { T::kXmlNamespace; })
        shape.XmlNamespace = T::kXmlNamespace;
    return shape;
}

template <class T>
Shape StoredAs()
{
    using Stored = decltype(std::declval<const T&>().ToStored());
    Shape shape{Shape::Kind::StoredAs};
    shape.Inner = &ShapeOf<Stored>;
    shape.WriteStored = [](const void* value, const std::function<void(const void*)>& write) {
        const Stored stored = static_cast<const T*>(value)->ToStored();
        write(&stored);
    };
    shape.ReadStored = [](void* value, const std::function<void(void*)>& read) {
        Stored stored{};
        read(&stored);
        *static_cast<T*>(value) = T::FromStored(std::move(stored));
    };
    return shape;
}

template <class T>
Shape Of()
{
    if constexpr (std::is_same_v<T, bool>)
        return {Shape::Kind::Bool, "boolean"};
    else if constexpr (std::is_integral_v<T>)
        return Number<T>(Shape::Kind::Integer);
    else if constexpr (std::is_enum_v<T>)
        return Number<T>(Shape::Kind::Enum);
    else if constexpr (std::is_same_v<T, double>)
        return {Shape::Kind::Double, "double"};
    else if constexpr (std::is_same_v<T, QString>)
        return {Shape::Kind::Text, "string"};
    else if constexpr (std::is_same_v<T, DateTime>)
        return {Shape::Kind::DateTime, "dateTime"};
    else if constexpr (std::is_same_v<T, QUuid>)
        return {Shape::Kind::Guid, "guid"};
    else if constexpr (std::is_same_v<T, RawXml>)
        return {Shape::Kind::Xml};
    else if constexpr (std::is_same_v<T, RawJson>)
        return {Shape::Kind::Json};
    else if constexpr (requires(const T& value) { value.ToStored(); })
        return StoredAs<T>();
    else if constexpr (requires(T value) { value.has_value(); })
        return Optional<T>();
    else if constexpr (requires(T value) { value.emplace_back(); })
        return List<T>();
    else
        return Record<T>();
}

} // namespace Shapes

template <class T>
const Shape& ShapeOf()
{
    static const Shape shape = Shapes::Of<T>();
    return shape;
}

} // namespace Brevant
