#include "providers/microsoft/rest/MicrosoftApi.h"

#include "common/time/TimeZoneHelper.h"
#include "platform/DeploymentSettings.h"

#include <nlohmann/json.hpp>

namespace Brevant::Microsoft {
namespace {

using Json = nlohmann::ordered_json;

struct User
{
    QString Id;
    QString DisplayName;
    /// Outlook's.
    QString EmailAddress;
    /// Graph's. A personal account may have only the second.
    QString Mail;
    QString UserPrincipalName;

    QString EMail() const
    {
        for (const QString* address : {&EmailAddress, &Mail}) {
            if (!address->isEmpty())
                return *address;
        }
        return UserPrincipalName;
    }

    static void Describe(FieldList<User>& field)
    {
        field("Id", &User::Id);
        field("DisplayName", &User::DisplayName);
        field("EmailAddress", &User::EmailAddress);
        field("Mail", &User::Mail);
        field("UserPrincipalName", &User::UserPrincipalName);
    }
};

struct MicrosoftError
{
    QString Code;
    QString Message;

    static void Describe(FieldList<MicrosoftError>& field)
    {
        field("code", &MicrosoftError::Code);
        field("message", &MicrosoftError::Message);
    }
};

struct MicrosoftErrorResponse
{
    std::optional<MicrosoftError> Error;

    static void Describe(FieldList<MicrosoftErrorResponse>& field) { field("error", &MicrosoftErrorResponse::Error); }
};

Json WithKeysOf(const Dialect& dialect, Json json)
{
    if (json.is_array()) {
        for (Json& item : json)
            item = WithKeysOf(dialect, std::move(item));
    }
    if (!json.is_object())
        return json;
    Json respelled = Json::object();
    for (const auto& [key, value] : json.items())
        respelled[dialect.Spell(QString::fromStdString(key)).toStdString()] = WithKeysOf(dialect, value);
    return respelled;
}

} // namespace

MicrosoftApi::MicrosoftApi(const Microsoft::Dialect& dialect, std::stop_token cancel,
                           std::shared_ptr<IOAuthToken> token)
    : OAuthJsonBase(std::move(cancel), std::move(token), dialect.BaseApiUrl()), dialect_(dialect)
{
}

ProviderAccountInfo MicrosoftApi::GetAccountInfo() const
{
    const auto user = GetData<User>("/me");
    const QString email = user.EMail();
    return {email, user.Id, user.DisplayName.isEmpty() ? GetAccountDescription(email) : user.DisplayName};
}

HttpHeaders MicrosoftApi::GetTimeZoneRequestHeaders()
{
    return {{"Prefer", "outlook.timezone=\"" + TimeZoneHelper::GetCurrenWindowsTimezoneId() + '"'}};
}

QString MicrosoftApi::HandleProviderResponseErrorContent(const HttpException& error) const
{
    const auto reported = JsonUtility::DecodeJson<MicrosoftErrorResponse>(error.ResponseContent).Error;
    if (!reported)
        return {};
    const auto& [code, message] = *reported;
    if (code == "ErrorAccountSuspend" || code == "ErrorMessageSubmissionBlocked")
        throw AccountMailBlockedException(message.isEmpty() ? code : message);
    return message + " (" + code + ')';
}

QString MicrosoftApi::Respell(const QString& json) const
{
    return QString::fromStdString(WithKeysOf(dialect_, Json::parse(json.toStdString())).dump());
}

QString GetAccountDescription(const QString& email)
{
    const QString consumerMail = DeploymentSettings::Get("Microsoft/ConsumerMailName");
    const std::pair<QString, QString> descriptions[] = {
        {"hotmail", "Hotmail"}, {consumerMail, consumerMail}, {"live", "Live"}, {"office", "Office 365"}};
    for (const auto& [word, description] : descriptions) {
        if (!word.isEmpty() && email.contains(word, Qt::CaseInsensitive))
            return description;
    }
    return "Microsoft";
}

} // namespace Brevant::Microsoft
