#pragma once

#include "common/serialization/JsonUtility.h"

#include <optional>

namespace Brevant {

/// The three segments of a JSON web token, the first two decoded.
struct JsonWebTokenSegments
{
    /// Throws when there are not exactly three, or one is not Base64.
    explicit JsonWebTokenSegments(const QString& token);

    QString Header;
    QString PayLoad;
    QString Signature;
};

/// A JSON web token with its payload read into a record. The signature is not verified.
template <class T>
struct JsonWebToken
{
    QString Header;
    T PayLoad;
    QString Signature;

    /// None for an empty text.
    static std::optional<JsonWebToken> Create(const QString& token)
    {
        if (token.isEmpty())
            return std::nullopt;
        const JsonWebTokenSegments segments(token);
        return JsonWebToken{segments.Header,
                            segments.PayLoad.isEmpty() ? T{} : JsonUtility::DecodeJson<T>(segments.PayLoad),
                            segments.Signature};
    }

    static T GetPayLoad(const QString& token)
    {
        const auto parsed = Create(token);
        return parsed ? parsed->PayLoad : T{};
    }
};

} // namespace Brevant
