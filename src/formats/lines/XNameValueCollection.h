#pragma once

#include "common/serialization/Fields.h"

#include <QString>
#include <vector>

namespace Brevant {

template <class Text>
bool EqualsIgnoringCase(QStringView text, const Text& other)
{
    return text.size() == other.size() && text.compare(other, Qt::CaseInsensitive) == 0;
}

/// The parameters of a content line, in their order. Names keep their spelling but are looked up without case.
struct XNameValueCollection
{
    struct Item
    {
        QString Key;
        QString Value;

        bool operator==(const Item&) const = default;
        static void Describe(FieldList<Item>& field);
    };

    std::vector<Item> Items;

    /// Empty when there is no such parameter.
    QString Get(QStringView key) const;
    /// Whether the parameter has that value, in any case.
    bool Has(QStringView key, QStringView value) const;
    /// Replaces an earlier value in its place.
    void Set(const QString& key, const QString& value);

    bool operator==(const XNameValueCollection&) const = default;
    static void Describe(FieldList<XNameValueCollection>& field);
};

} // namespace Brevant
