#pragma once

#include "common/colors/RsvpType.h"
#include "common/serialization/Fields.h"

#include <QString>

namespace Brevant {

/// The organiser or an invitee of a meeting, or a contact who could become one.
struct MeetingPerson
{
    QString DisplayName;
    QString EmailAddress;
    RsvpType Response = RsvpType::None;

    static constexpr auto kXmlName = "MeetingPerson";
    static void Describe(FieldList<MeetingPerson>& field)
    {
        field("DisplayName", &MeetingPerson::DisplayName).OmitEmpty();
        field("EmailAddress", &MeetingPerson::EmailAddress).OmitEmpty();
        field("Response", &MeetingPerson::Response);
    }

    bool operator==(const MeetingPerson&) const = default;
};

} // namespace Brevant
