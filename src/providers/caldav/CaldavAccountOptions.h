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

/// What the user may choose for a plain CalDAV account. The other kinds always have the defaults.
struct CaldavAccountOptions : IAccountOptions
{
    Brevant::ServerUrlType ServerUrlType = ServerUrlType::AutoDetect;
    /// Whether each zone that an event names goes with a VTIMEZONE, as RFC 5545 asks, and as some servers and the
    /// programs that read the event need. The definitions that came with an event go back with it in any case.
    bool WriteTimeZones = true;

    QString ToJson() const override { return JsonUtility::EncodeJson(*this); }

    static void Describe(FieldList<CaldavAccountOptions>& field)
    {
        field("ServerUrlType", &CaldavAccountOptions::ServerUrlType);
        field("WriteTimeZones", &CaldavAccountOptions::WriteTimeZones);
    }
};

} // namespace Brevant
