#pragma once

#include "common/serialization/Fields.h"

// A push channel on a calendar's events.
namespace Brevant::Google {

struct WatchRequestParams
{
    /// The channel's lifetime in whole seconds.
    QString ttl;

    static void Describe(FieldList<WatchRequestParams>& field) { field("ttl", &WatchRequestParams::ttl).OmitEmpty(); }
};

struct Watch
{
    QString id;
    /// Comes back in every notification.
    QString token;
    QString type;
    QString address;
    WatchRequestParams _params;

    static void Describe(FieldList<Watch>& field)
    {
        field("id", &Watch::id).OmitEmpty();
        field("token", &Watch::token).OmitEmpty();
        field("type", &Watch::type).OmitEmpty();
        field("address", &Watch::address).OmitEmpty();
        field("params", &Watch::_params);
    }
};

struct WatchResponse
{
    QString kind;
    QString id;
    QString resourceId;
    QString resourceUri;
    QString token;
    /// Milliseconds since 1970 in UTC.
    qint64 expiration = 0;

    static void Describe(FieldList<WatchResponse>& field)
    {
        field("kind", &WatchResponse::kind);
        field("id", &WatchResponse::id);
        field("resourceId", &WatchResponse::resourceId);
        field("resourceUri", &WatchResponse::resourceUri);
        field("token", &WatchResponse::token);
        field("expiration", &WatchResponse::expiration);
    }
};

struct Stop
{
    QString id;
    QString resourceId;

    static void Describe(FieldList<Stop>& field)
    {
        field("id", &Stop::id);
        field("resourceId", &Stop::resourceId);
    }
};

} // namespace Brevant::Google
