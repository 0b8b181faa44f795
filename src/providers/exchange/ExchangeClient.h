#pragma once

#include "common/errors/Exception.h"
#include "common/serialization/Serializers.h"
#include "common/settings/AccountSecurityInfo.h"
#include "providers/exchange/ews/EwsClient.h"

namespace Brevant::Exchange {

/// The server refuses a property that a request asks for.
struct ExchangeInvalidProperty : Exception
{
    using Exception::Exception;
};

/// The server no longer knows the synchronisation state that was sent.
struct ExchangeInvalidSyncStateException : Exception
{
    using Exception::Exception;
};

/// Autodiscover found no address for the mailbox.
struct AutodiscoverFailedException : Exception
{
    using Exception::Exception;
};

/// For the details of an error report and the debug log.
template <class Record>
QString FormatAsXml(const Record& record, const char* name)
{
    return Serializers::SerializeXmlElement(record, name);
}

/// The operations of a mailbox as the provider uses them: each call logs its request and answer, picks out the
/// response messages and turns an error into an account exception. HTTP 401 and the disabled-account and password
/// errors are `AccountAuthorizationException`; ErrorInvalidPropertyRequest and ErrorInvalidPropertyForOperation are
/// `ExchangeInvalidProperty`; ErrorInvalidSyncStateData is `ExchangeInvalidSyncStateException`; any other failure is
/// `AccountRequestException`, with the response code as its "ResponseCode". A cancellation passes unchanged.
class ExchangeClient
{
public:
    explicit ExchangeClient(Ews::EwsClient ewsClient);

    /// Runs autodiscover first when the credentials ask for it and hold no address yet, and then writes the address
    /// and the authentication that it found into them. Throws `AutodiscoverFailedException` when it finds none.
    static ExchangeClient CreateExchangeClient(std::stop_token cancel, AccountSecurityInfo& securityInfo);

    const QString& Url() const { return ewsClient_.Url(); }

    Ews::ResponseMessageType GetUserOofSettingsAsync(const Ews::GetUserOofSettingsRequest& request) const;
    Ews::FindFolderResponseMessageType FindFolderAsync(const Ews::FindFolderType& request) const;
    Ews::SyncFolderItemsResponseMessageType SyncFolderItemsAsync(const Ews::SyncFolderItemsType& request) const;
    /// Every message, in the answer's order.
    std::vector<Ews::ItemInfoResponseMessageType> GetItemAsync(const Ews::GetItemType& request) const;
    Ews::ItemInfoResponseMessageType CreateItemAsync(const Ews::CreateItemType& request) const;
    /// Tries once more without notifying anyone when the server reports invalid recipients. None for an occurrence
    /// that its series no longer has.
    std::optional<Ews::ItemInfoResponseMessageType> UpdateItemAsync(Ews::UpdateItemType request) const;
    Ews::ResponseMessageType DeleteItemAsync(const Ews::DeleteItemType& request) const;
    Ews::SubscribeResponseMessageType SubscribeAsync(const Ews::SubscribeType& request) const;
    Ews::ResponseMessageType UnsubsribeAsync(const Ews::UnsubscribeType& request) const;
    Ews::ResolveNamesResponseMessageType ResolveNamesAsync(const Ews::ResolveNamesType& request) const;

    /// Raises the account exception that an error message stands for; does nothing for success and warnings.
    void CheckExchangeResponseMessage(const Ews::ResponseMessageType& message, const QString& requestData,
                                      const QString& responseData) const;

private:
    /// The response messages of a call. Any failure in it becomes an account exception.
    template <class Answer, class Request>
    std::vector<typename Answer::MessageType> Call(const Request& request, const char* operation,
                                                   std::optional<Answer> (Ews::EwsClient::*send)(const Request&) const,
                                                   bool log = true) const;
    /// The one response message of a call, checked for an error.
    template <class Answer, class Request>
    typename Answer::MessageType CallOne(const Request& request, const char* operation,
                                         std::optional<Answer> (Ews::EwsClient::*send)(const Request&) const) const;
    [[noreturn]] void HandleWebserviceError(const std::exception_ptr& failure, const QString& requestData) const;
    template <class Message>
    Message First(std::vector<Message> messages, const QString& requestData) const;
    /// Writes the message out only for an error.
    template <class Message>
    void Check(const Message& message, const QString& requestData, const char* name) const
    {
        if (message.ResponseClass == Ews::ResponseClassType::Error)
            CheckExchangeResponseMessage(message, requestData, FormatAsXml(message, name));
    }

    Ews::EwsClient ewsClient_;
};

} // namespace Brevant::Exchange
