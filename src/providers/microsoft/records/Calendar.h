#pragma once

#include "providers/microsoft/records/Item.h"

namespace Brevant::Microsoft {

struct Calendar
{
    QString Id;
    QString Name;
    QString Color;
    QString ChangeKey;
    std::optional<bool> CanEdit;

    /// Only Graph tells the rest.
    std::optional<bool> CanShare;
    std::optional<bool> CanViewPrivateItems;
    QString HexColor;
    std::optional<bool> IsDefaultCalendar;
    std::optional<bool> IsRemovable;
    std::optional<bool> IsTallyingResponses;
    std::optional<EmailAddress> Owner;

    static void Describe(FieldList<Calendar>& field)
    {
        field("Id", &Calendar::Id);
        field("Name", &Calendar::Name);
        field("Color", &Calendar::Color).OmitEmpty();
        field("ChangeKey", &Calendar::ChangeKey).OmitEmpty();
        field("CanEdit", &Calendar::CanEdit);
        field("CanShare", &Calendar::CanShare);
        field("CanViewPrivateItems", &Calendar::CanViewPrivateItems);
        field("HexColor", &Calendar::HexColor).OmitEmpty();
        field("IsDefaultCalendar", &Calendar::IsDefaultCalendar);
        field("IsRemovable", &Calendar::IsRemovable);
        field("IsTallyingResponses", &Calendar::IsTallyingResponses);
        field("Owner", &Calendar::Owner);
    }
};

} // namespace Brevant::Microsoft

template <>
struct Brevant::ProviderItemTraits<Brevant::Microsoft::Calendar>
{
    static constexpr auto Name = "Calendar";
};
