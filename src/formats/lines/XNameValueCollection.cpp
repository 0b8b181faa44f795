/*
 * Looks parameters up by name without regard to case, scanning from the front, and lists the
 * fields for serialization.
 */
#include "formats/lines/XNameValueCollection.h"

#include <algorithm>

namespace Brevant {
namespace {

// Taking the list as `auto&` lets the const `Get` and the changing `Set` share one search.
auto FindItem(auto& items, QStringView key)
{
    return std::ranges::find_if(items, [&](const auto& item) { return EqualsIgnoringCase(item.Key, key); });
}

} // namespace

QString XNameValueCollection::Get(QStringView key) const
{
    const auto found = FindItem(Items, key);
    return found == Items.end() ? QString() : found->Value;
}

// A missing parameter reads as empty text, so it matches an empty `value`.
bool XNameValueCollection::Has(QStringView key, QStringView value) const
{
    return EqualsIgnoringCase(Get(key), value);
}

void XNameValueCollection::Set(const QString& key, const QString& value)
{
    if (const auto found = FindItem(Items, key); found != Items.end())
        found->Value = value;
    else
        Items.push_back({key, value});
}

void XNameValueCollection::Item::Describe(FieldList<Item>& field)
{
    field("key", &Item::Key);
    field("value", &Item::Value);
}

void XNameValueCollection::Describe(FieldList<XNameValueCollection>& field)
{
    field("item", &XNameValueCollection::Items).Repeated();
}

} // namespace Brevant
