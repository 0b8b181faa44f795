#pragma once

#include "common/serialization/JsonUtility.h"
#include "model/accounts/IAccountFactory.h"

namespace Brevant {

enum class ServerUrlType {
    /// The address is where the search for the user's calendars starts.
    AutoDetect = 0,
    /// The address is that of one calendar.
    FullyQualified = 1,
};

/// What the user may choose for a plain CalDAV account. The other kinds ignore it.
struct CaldavAccountOptions : IAccountOptions
{
    Brevant::ServerUrlType ServerUrlType = ServerUrlType::AutoDetect;
    /// Some servers refuse an event unless a VTIMEZONE names each of its zones.
    bool WriteTimeZones = false;

    QString ToJson() const override { return JsonUtility::EncodeJson(*this); }

    static void Describe(FieldList<CaldavAccountOptions>& field)
    {
        field("ServerUrlType", &CaldavAccountOptions::ServerUrlType);
        field("WriteTimeZones", &CaldavAccountOptions::WriteTimeZones);
    }
};

} // namespace Brevant
