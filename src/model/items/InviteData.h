#pragma once

#include "common/colors/RsvpType.h"
#include "model/items/UniqueModelID.h"

namespace Brevant {

/// One line of the invitations list. A recurring invitation has one line, for the whole series.
struct IInviteData
{
    Brevant::UniqueModelID UniqueModelID;
    DateTime StartDateTime;
    DateTime EndDateTime;
    int CategoryID = 0;
    QString Subject;
    QString Location;
    QString OrganizerName;
    RsvpType RsvpStatus = RsvpType::None;
    bool IsRecurrence = false;
    QString RespondUrl;

    bool operator==(const IInviteData&) const = default;
};

} // namespace Brevant
