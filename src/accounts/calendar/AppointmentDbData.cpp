/*
 * Turns an appointment's stored state into XML and back. On saving, `Of` copies the parts out of
 * the appointment and `ToXml` writes them through a `Document`; on loading, `FromXml` fills the
 * same parts from a `Document` and `MoveTo` hands them to the appointment. Both directions share
 * one `Describe`, so a field's name has to be right in one place only. What differs is the list
 * type given to `Document`: one piece of markup for writing, separate entries for reading.
 */
#include "accounts/calendar/AppointmentDbData.h"

#include "common/serialization/Serializers.h"

namespace Brevant {
namespace {

/// Stored rows of every provider have their item in this namespace, not only those of Exchange.
constexpr auto kProviderItemNamespace = "http://schemas.microsoft.com/exchange/services/2006/types";

// Adds no data to its base, only the static `Describe`. So converting to or from
// `CachedAppointmentFields` loses nothing.
struct StoredFields : CachedAppointmentFields
{
    static void Describe(FieldList<StoredFields>& field) { DescribeAppointmentFields(field); }
};

struct StoredOccurrenceFields : CachedAppointmentOccurrenceFields
{
    static void Describe(FieldList<StoredOccurrenceFields>& field)
    {
        DescribeAppointmentFields(field);
        field("OriginalStartDateTime", &StoredOccurrenceFields::OriginalStartDateTime);
        field("SyncOperation", &StoredOccurrenceFields::SyncOperation);
    }
};

/// The entries of a list of provider items are named after the provider's record, which a field list cannot know. So
/// a list is written as ready markup, and read as entries of any name.
template <class ItemList>
struct Document
{
    std::optional<RawXml> ProviderItem;
    std::optional<StoredFields> AddedOrUpdatedFieldValues;
    std::vector<StoredOccurrenceFields> ToBeModifiedOrDeletedOccurences;
    ItemList ModifiedOrDeletedOccurences;
    ItemList Occurences;

    static void Describe(FieldList<Document>& field)
    {
        field("ProviderItem", &Document::ProviderItem).Namespace(kProviderItemNamespace);
        field("AddedOrUpdatedFieldValues", &Document::AddedOrUpdatedFieldValues);
        field("ToBeModifiedOrDeletedOccurences", &Document::ToBeModifiedOrDeletedOccurences)
            .Items("CachedAppointmentOccurrenceFields")
            .OmitEmpty();
        field("ModifiedOrDeletedOccurences", &Document::ModifiedOrDeletedOccurences);
        field("Occurences", &Document::Occurences);
    }
};

std::optional<RawXml> WriteItems(const std::vector<ProviderItem>& items)
{
    // An empty list gives no value at all, rather than a value with empty markup.
    if (items.empty())
        return std::nullopt;
    RawXml markup;
    // Each item brings its own enclosing element, so two items are simply two elements in a row,
    // which `ReadItems` later gets as two entries in the same order.
    for (const ProviderItem& item : items)
        markup.Text += item.ToXmlElement();
    return markup;
}

// The entries' names are not looked at, so `type` alone decides how each of them is read. It must
// be the type of the provider that wrote them.
std::vector<ProviderItem> ReadItems(const ProviderItemType* type, const std::vector<RawXml>& entries)
{
    std::vector<ProviderItem> items;
    for (const RawXml& entry : entries)
        items.push_back(ProviderItem::FromXmlContent(type, entry));
    return items;
}

} // namespace

AppointmentDbData AppointmentDbData::Of(const CachedAppointment& appointment)
{
    // The values are matched to the members by position. The last two have the same type, so
    // swapping them would still compile and would exchange the two lists.
    return {appointment.ProviderItem(), appointment.Pending.Values, appointment.ToBeModifiedOrDeletedOccurences,
            appointment.ModifiedOrDeletedOccurences, appointment.Occurences};
}

void AppointmentDbData::MoveTo(CachedAppointment& appointment) &&
{
    appointment.SetProviderItem(std::move(ProviderItem));
    // Only the values of the pending change are set here, because the XML holds nothing else about
    // it.
    appointment.Pending.Values = std::move(AddedOrUpdatedFieldValues);
    appointment.ToBeModifiedOrDeletedOccurences = std::move(ToBeModifiedOrDeletedOccurences);
    appointment.ModifiedOrDeletedOccurences = std::move(ModifiedOrDeletedOccurences);
    appointment.Occurences = std::move(Occurences);
}

QString AppointmentDbData::ToXml(const char* rootName) const
{
    Document<std::optional<RawXml>> document;
    // Without a provider item the field stays unset, and `FromXml` then leaves its item as default
    // constructed.
    if (ProviderItem)
        document.ProviderItem = ProviderItem.ToXmlContent();
    if (AddedOrUpdatedFieldValues)
        document.AddedOrUpdatedFieldValues = StoredFields{*AddedOrUpdatedFieldValues};
    for (const CachedAppointmentOccurrenceFields& edit : ToBeModifiedOrDeletedOccurences)
        document.ToBeModifiedOrDeletedOccurences.push_back({edit});
    document.ModifiedOrDeletedOccurences = WriteItems(ModifiedOrDeletedOccurences);
    document.Occurences = WriteItems(Occurences);
    return Serializers::SerializeXml(document, rootName);
}

AppointmentDbData AppointmentDbData::FromXml(const ProviderItemType* itemType, const QString& xml)
{
    const auto document = Serializers::DeserializeXml<Document<std::vector<RawXml>>>(xml);
    AppointmentDbData data;
    if (document.ProviderItem)
        data.ProviderItem = ProviderItem::FromXmlContent(itemType, *document.ProviderItem);
    data.AddedOrUpdatedFieldValues = document.AddedOrUpdatedFieldValues;
    // Copies only the base part of each entry, which holds all of its data, including
    // `OriginalStartDateTime` and `SyncOperation`.
    data.ToBeModifiedOrDeletedOccurences.assign(document.ToBeModifiedOrDeletedOccurences.begin(),
                                                document.ToBeModifiedOrDeletedOccurences.end());
    data.ModifiedOrDeletedOccurences = ReadItems(itemType, document.ModifiedOrDeletedOccurences);
    data.Occurences = ReadItems(itemType, document.Occurences);
    return data;
}

} // namespace Brevant
