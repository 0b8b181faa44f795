#pragma once

#include "common/serialization/Fields.h"

#include <memory>

namespace Brevant {

/// Specialise this for each record that a provider hands to the framework. The record's field list gives its stored
/// form.
///
///     template <>
///     struct ProviderItemTraits<Google::Event>
///     {
///         static constexpr auto Name = "Event";  // its element in stored XML
///         static QString GetID(const Google::Event& event) { return event.Id; }
///         static QString GetLastUpdated(const Google::Event& event) { return event.Etag; }
///     };
///
/// A calendar's record needs neither function, and any record may go without `GetLastUpdated`.
template <class Record>
struct ProviderItemTraits;

template <class Record>
concept ProviderRecord = requires
{
    ProviderItemTraits<Record>::Name;
};

/// What the framework knows of one record type.
struct ProviderItemType
{
    const char* Name;
    const Shape& (*GetShape)();
    std::shared_ptr<void> (*New)();
    QString (*GetID)(const void*) = nullptr;
    QString (*GetLastUpdated)(const void*) = nullptr;

    template <ProviderRecord Record>
    static const ProviderItemType* Of();
};

/// A calendar, event, contact, task list or task in its service's own terms. It is an immutable value that is cheap to
/// copy; a record converts to it, and `As` gives the record back.
class ProviderItem
{
public:
    /// No item, as for an appointment that has not been sent yet.
    ProviderItem() = default;

    template <ProviderRecord Record>
    ProviderItem(Record record)
        : type_(ProviderItemType::Of<Record>()), record_(std::make_shared<const Record>(std::move(record)))
    {
    }

    explicit operator bool() const { return record_ != nullptr; }

    /// Throws when there is no item or it is of another type.
    template <ProviderRecord Record>
    const Record& As() const
    {
        return *static_cast<const Record*>(RecordOf(ProviderItemType::Of<Record>()));
    }

    /// The service's id of the item; null when there is no item.
    QString ID() const;
    /// A text that changes whenever the item does. It is stored beside the item, so that a provider can tell what has
    /// changed without reading the stored items.
    QString LastUpdated() const;

    /// The stored forms. No item is a null text, and a null text is no item.
    QString ToXml() const;
    QString ToJson() const;
    static ProviderItem FromXml(const ProviderItemType* type, const QString& xml);
    static ProviderItem FromJson(const ProviderItemType* type, const QString& json);

    /// As part of a larger document: the element's content, and the whole element.
    RawXml ToXmlContent() const;
    QString ToXmlElement() const;
    static ProviderItem FromXmlContent(const ProviderItemType* type, const RawXml& content);

private:
    ProviderItem(const ProviderItemType* type, std::shared_ptr<const void> record);
    const void* RecordOf(const ProviderItemType* expected) const;

    const ProviderItemType* type_ = nullptr;
    std::shared_ptr<const void> record_;
};

template <ProviderRecord Record>
const ProviderItemType* ProviderItemType::Of()
{
    using Traits = ProviderItemTraits<Record>;
    static const ProviderItemType description = [] {
        ProviderItemType type{Traits::Name, &ShapeOf<Record>,
                              []() -> std::shared_ptr<void> { return std::make_shared<Record>(); }};
        if constexpr (requires { &Traits::GetID; })
            type.GetID = [](const void* item) -> QString { return Traits::GetID(*static_cast<const Record*>(item)); };
        if constexpr (requires { &Traits::GetLastUpdated; })
            type.GetLastUpdated = [](const void* item) -> QString {
                return Traits::GetLastUpdated(*static_cast<const Record*>(item));
            };
        return type;
    }();
    return &description;
}

} // namespace Brevant
