#pragma once

#include "providers/microsoft/records/Item.h"

namespace Brevant::Microsoft {

struct Contact : Item
{
    QString DisplayName;
    std::optional<std::vector<EmailAddress>> EmailAddresses;
    /// An instant on the day of birth in UTC. It stays text, so that no zone can move it.
    QString Birthday;
    std::optional<DateTime> LastModifiedDateTime;

    static void Describe(FieldList<Contact>& field)
    {
        Item::Describe(field);
        field("DisplayName", &Contact::DisplayName).OmitEmpty();
        field("EmailAddresses", &Contact::EmailAddresses);
        field("Birthday", &Contact::Birthday).OmitEmpty();
        field("LastModifiedDateTime", &Contact::LastModifiedDateTime);
    }
};

} // namespace Brevant::Microsoft

template <>
struct Brevant::ProviderItemTraits<Brevant::Microsoft::Contact> : Microsoft::ItemTraits
{
    static constexpr auto Name = "Contact";
    static QString GetLastUpdated(const Microsoft::Contact& contact)
    {
        return Microsoft::LastUpdatedText(contact.LastModifiedDateTime);
    }
};
