#pragma once

#include "common/errors/Exception.h"
#include "common/serialization/JsonUtility.h"

namespace Brevant::StoredCredentials {

/// The JSON with its encrypted values emptied.
QString WithoutSecrets(QString json);

/// Reads stored JSON that holds credentials. Secrets that cannot be decrypted, as when the database has moved without
/// its key, come back empty: the account then still loads with its unsent edits, and asks to be reconnected.
template <class Record>
Record Decode(const QString& json)
{
    try {
        return JsonUtility::DecodeJson<Record>(json);
    } catch (const Exception&) {
        return JsonUtility::DecodeJson<Record>(WithoutSecrets(json));
    }
}

} // namespace Brevant::StoredCredentials
