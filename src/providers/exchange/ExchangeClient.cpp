#include "providers/exchange/ExchangeClient.h"

#include "accounts/AccountExceptions.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/http/HttpException.h"
#include "common/logging/Logger.h"
#include "common/serialization/Serializers.h"
#include "common/text/Localizer.h"
#include "providers/exchange/autodiscovery/Autodiscover.h"

namespace Brevant::Exchange {
namespace {

using namespace Ews;

void LogXml(const QString& xml)
{
    if (Logger::IsEnabled(Module::Account))
        Logger::LogDebug(Module::Account, xml);
}

} // namespace

ExchangeClient::ExchangeClient(EwsClient ewsClient) : ewsClient_(std::move(ewsClient))
{
    ewsClient_.RequestServerVersion = ExchangeVersionType::Exchange2007_SP1;
}

ExchangeClient ExchangeClient::CreateExchangeClient(std::stop_token cancel, AccountSecurityInfo& securityInfo)
{
    if (securityInfo.AutoDiscover && securityInfo.ServerUrl.isEmpty()) {
        const HttpCredential credential{securityInfo.EMailAdress, securityInfo.Password, {}};
        const auto found = Autodiscover(cancel).DiscoverEwsUrl(securityInfo.EMailAdress, credential);
        if (!found)
            throw AutodiscoverFailedException(Localizer::GetString("AutodiscoveryFailed"));
        securityInfo.ServerUrl = found->Url;
        securityInfo.AuthenticationMethod = found->AuthenticationMethod;
    }
    // A user name left empty by the user stands for the mailbox's address.
    const QString userName = securityInfo.UserName.isEmpty() ? securityInfo.EMailAdress : securityInfo.UserName;
    return ExchangeClient(
        EwsClient(std::move(cancel), securityInfo.ServerUrl, userName, securityInfo.Password, securityInfo.Domain));
}

template <class Answer, class Request>
std::vector<typename Answer::MessageType>
ExchangeClient::Call(const Request& request, const char* operation,
                     std::optional<Answer> (EwsClient::*send)(const Request&) const, bool log) const
{
    const QString requestData = FormatAsXml(request, operation);
    try {
        if (log)
            LogXml(requestData);
        const std::optional<Answer> answer = (ewsClient_.*send)(request);
        if (!answer || !answer->ResponseMessages)
            throw FormatException(QString("The server's answer to %1 holds no response messages.").arg(operation));
        if (log && Logger::IsEnabled(Module::Account))
            LogXml(FormatAsXml(*answer, "Response"));
        return answer->ResponseMessages->Items;
    } catch (...) {
        HandleWebserviceError(std::current_exception(), requestData);
    }
}

template <class Message>
Message ExchangeClient::First(std::vector<Message> messages, const QString& requestData) const
{
    if (messages.empty()) {
        HandleWebserviceError(
            std::make_exception_ptr(FormatException("The server's answer holds no response message.")), requestData);
    }
    return std::move(messages.front());
}

template <class Answer, class Request>
typename Answer::MessageType ExchangeClient::CallOne(const Request& request, const char* operation,
                                                     std::optional<Answer> (EwsClient::*send)(const Request&)
                                                         const) const
{
    const QString requestData = FormatAsXml(request, operation);
    auto message = First(Call(request, operation, send), requestData);
    Check(message, requestData, (QString(operation) + "ResponseMessage").toUtf8().constData());
    return message;
}

void ExchangeClient::HandleWebserviceError(const std::exception_ptr& failure, const QString& requestData) const
{
    // A cancellation must end the synchronisation, not be recorded as the account's error.
    if (ErrorAs<OperationCanceledException>(failure))
        std::rethrow_exception(failure);
    if (const auto* http = ErrorAs<HttpException>(failure);
        http && http->HasHttpStatusCode(HttpStatusCode::Unauthorized))
        throw AccountAuthorizationException(AccountAuthorizationErrorCode::Unknown, http->Message(), failure);
    throw AccountRequestException(MessageOf(failure), {}, Url(), requestData, {}, failure);
}

void ExchangeClient::CheckExchangeResponseMessage(const ResponseMessageType& message, const QString& requestData,
                                                  const QString& responseData) const
{
    if (message.ResponseClass != ResponseClassType::Error)
        return;
    const QString code = message.Code();
    using enum AccountAuthorizationErrorCode;
    if (code == "ErrorAccountDisabled")
        throw AccountAuthorizationException(AccountDisabled, message.MessageText);
    if (code == "ErrorPasswordChangeRequired")
        throw AccountAuthorizationException(PasswordChangeRequired, message.MessageText);
    if (code == "ErrorPasswordExpired")
        throw AccountAuthorizationException(PasswordExpired, message.MessageText);
    if (code == "ErrorInvalidPropertyForOperation" || code == "ErrorInvalidPropertyRequest")
        throw ExchangeInvalidProperty(message.MessageText);
    if (code == "ErrorInvalidSyncStateData")
        throw ExchangeInvalidSyncStateException(message.MessageText);
    AccountRequestException error(message.MessageText, {}, Url(), requestData, responseData);
    error.AddData("ResponseCode", code);
    throw error;
}

ResponseMessageType ExchangeClient::GetUserOofSettingsAsync(const GetUserOofSettingsRequest& request) const
{
    const QString requestData = FormatAsXml(request, "GetUserOofSettingsRequest");
    std::optional<ResponseMessageType> message;
    try {
        LogXml(requestData);
        const auto answer = ewsClient_.GetUserOofSettings(request);
        if (!answer || !answer->ResponseMessage)
            throw FormatException("The server's answer to GetUserOofSettings holds no response message.");
        if (Logger::IsEnabled(Module::Account))
            LogXml(FormatAsXml(*answer, "GetUserOofSettingsResponse"));
        message = answer->ResponseMessage;
    } catch (...) {
        HandleWebserviceError(std::current_exception(), requestData);
    }
    Check(*message, requestData, "ResponseMessage");
    return *message;
}

FindFolderResponseMessageType ExchangeClient::FindFolderAsync(const FindFolderType& request) const
{
    return CallOne(request, "FindFolder", &EwsClient::FindFolder);
}

SyncFolderItemsResponseMessageType ExchangeClient::SyncFolderItemsAsync(const SyncFolderItemsType& request) const
{
    return CallOne(request, "SyncFolderItems", &EwsClient::SyncFolderItems);
}

std::vector<ItemInfoResponseMessageType> ExchangeClient::GetItemAsync(const GetItemType& request) const
{
    const QString requestData = FormatAsXml(request, "GetItem");
    auto messages = Call(request, "GetItem", &EwsClient::GetItem);
    for (const auto& message : messages)
        Check(message, requestData, "GetItemResponseMessage");
    return messages;
}

ItemInfoResponseMessageType ExchangeClient::CreateItemAsync(const CreateItemType& request) const
{
    return CallOne(request, "CreateItem", &EwsClient::CreateItem);
}

std::optional<ItemInfoResponseMessageType> ExchangeClient::UpdateItemAsync(UpdateItemType request) const
{
    auto message = First(Call(request, "UpdateItem", &EwsClient::UpdateItem), FormatAsXml(request, "UpdateItem"));
    if (message.IsError("ErrorInvalidRecipients")) {
        GlobalExceptionHandler::LogExceptionToServerAndAnalytics(Exception("Warning, invalid recipients, retrying..."),
                                                                 false, "UpdateItemAsync");
        request.SendMeetingInvitationsOrCancellations = CalendarItemUpdateOperationType::SendToNone;
        message = First(Call(request, "UpdateItem", &EwsClient::UpdateItem, false), FormatAsXml(request, "UpdateItem"));
    }
    if (message.IsError("ErrorCalendarOccurrenceIsDeletedFromRecurrence"))
        return std::nullopt;
    Check(message, FormatAsXml(request, "UpdateItem"), "UpdateItemResponseMessage");
    return message;
}

ResponseMessageType ExchangeClient::DeleteItemAsync(const DeleteItemType& request) const
{
    return CallOne(request, "DeleteItem", &EwsClient::DeleteItem);
}

SubscribeResponseMessageType ExchangeClient::SubscribeAsync(const SubscribeType& request) const
{
    return CallOne(request, "Subscribe", &EwsClient::Subscribe);
}

ResponseMessageType ExchangeClient::UnsubsribeAsync(const UnsubscribeType& request) const
{
    return CallOne(request, "Unsubscribe", &EwsClient::Unsubscribe);
}

ResolveNamesResponseMessageType ExchangeClient::ResolveNamesAsync(const ResolveNamesType& request) const
{
    return CallOne(request, "ResolveNames", &EwsClient::ResolveNames);
}

} // namespace Brevant::Exchange
