#pragma once

#include "accounts/AccountBase.h"
#include "accounts/web/OAuthJsonBase.h"
#include "providers/microsoft/Dialect.h"

namespace Brevant::Microsoft {

/// An answer that lists records.
template <class Record>
struct Collection
{
    std::vector<Record> Value;
    /// Where the next page is; empty on the last.
    QString NextLink;

    static void Describe(FieldList<Collection>& field)
    {
        field("value", &Collection::Value);
        field("@odata.nextLink", &Collection::NextLink);
    }
};

/// Requests to one user's mailbox in one dialect. An account makes one for each hook.
class MicrosoftApi final : public OAuthJsonBase
{
public:
    MicrosoftApi(const Microsoft::Dialect& dialect, std::stop_token cancel, std::shared_ptr<IOAuthToken> token);

    const Microsoft::Dialect& Dialect() const { return dialect_; }

    /// Who is signed in.
    ProviderAccountInfo GetAccountInfo() const;

    /// Asks for the times in the answer in the device's zone.
    static HttpHeaders GetTimeZoneRequestHeaders();

    using OAuthJsonBase::BaseApiUrl;
    using OAuthJsonBase::CancellationToken;
    using OAuthJsonBase::DeleteData;
    using OAuthJsonBase::ExecuteGetLink;
    using OAuthJsonBase::GetData;

    /// Sends a record with its keys in the dialect's spelling.
    template <class Result, class Body>
    Result Send(const char* method, const QString& path, const Body& body, const HttpHeaders& headers = {}) const
    {
        return ExecuteRequest<Result>({method, BaseApiUrl() + path, Respell(JsonUtility::EncodeJson(body)), headers});
    }

private:
    QString HandleProviderResponseErrorContent(const HttpException& error) const override;
    QString Respell(const QString& json) const;

    const Microsoft::Dialect& dialect_;
};

/// A name for the account of a user who has none, such as "Hotmail".
QString GetAccountDescription(const QString& email);

} // namespace Brevant::Microsoft
