#pragma once

#include "common/serialization/Shape.h"

namespace Brevant {

/// The one list of a record's fields, from which both its JSON and its XML follow.
///
///     struct Reminder
///     {
///         std::optional<QString> Method;
///         std::vector<DateTime> Times;
///
///         static void Describe(FieldList<Reminder>& field)
///         {
///             field("method", &Reminder::Method);
///             field("times", &Reminder::Times).Items("dateTime");
///         }
///     };
///
/// Fields are written in this order. On reading, unknown members are skipped and missing ones keep their defaults.
/// `Field` has the options. A base class shares its fields through `static void Describe(auto& field)`.
///
/// A field is a bool, a number, an enumeration, `QString`, `DateTime`, `QUuid`, `RawXml`, `RawJson`, another record, or
/// a `std::vector`, `QList` or `std::optional` of these. An empty optional is left out. Where absent and null differ,
/// use `Nullable`. A type that is stored as something else declares `Other ToStored() const` and
/// `static T FromStored(Other)` instead of `Describe`.
///
/// In XML a record may declare `kXmlName`, its element's name as a root or in a list, and `kXmlNamespace`, the
/// namespace of its fields; without one they stay in the namespace of the record's own element.
template <class Record>
class FieldList
{
public:
    explicit FieldList(std::vector<Field>& fields) : fields_(fields) {}

    template <class Member, class Owner>
    Field& operator()(const char* name, Member Owner::*member)
    {
        const auto* address = reinterpret_cast<const char*>(std::addressof(sample_.*member));
        return fields_.emplace_back(name, address - reinterpret_cast<const char*>(&sample_), &ShapeOf<Member>);
    }

private:
    std::vector<Field>& fields_;
    Record sample_{};
};

/// Absent (`std::nullopt`), null (`Null<T>()`) or a value.
template <class T>
using Nullable = std::optional<std::optional<T>>;

template <class T>
Nullable<T> Null()
{
    return Nullable<T>(std::in_place);
}

} // namespace Brevant
