#pragma once

#include "providers/exchange/ews/EwsMessages.h"

#include <stop_token>

namespace Brevant::Ews {

/// The answer envelope: its body holds the response element of the one operation asked.
struct EwsSoapResponseBody
{
    std::optional<SyncFolderItemsResponseType> SyncFolderItemsResponse;
    std::optional<GetItemResponseType> GetItemResponse;
    std::optional<CreateItemResponseType> CreateItemResponse;
    std::optional<DeleteItemResponseType> DeleteItemResponse;
    std::optional<UpdateItemResponseType> UpdateItemResponse;
    std::optional<Ews::GetUserOofSettingsResponse> GetUserOofSettingsResponse;
    std::optional<FindFolderResponseType> FindFolderResponse;
    std::optional<SubscribeResponseType> SubscribeResponse;
    std::optional<UnsubscribeResponseType> UnsubscribeResponse;
    std::optional<ResolveNamesResponseType> ResolveNamesResponse;

    static void Describe(FieldList<EwsSoapResponseBody>& field);
};

struct EwsSoapResponse
{
    std::optional<EwsSoapResponseBody> Body;

    static void Describe(FieldList<EwsSoapResponse>& field) { field("Body", &EwsSoapResponse::Body); }
};

/// Posts one operation in a SOAP envelope to a mailbox's web service and reads the answer. Every request names the
/// schema version in its header. Failures are those of `CalendarHttpClient`, and `FormatException` for an answer that
/// is no envelope; an envelope whose body lacks the operation's answer gives none.
///
/// The server signs in per connection, so the requests of one thread share one.
class EwsClient
{
public:
    EwsClient(std::stop_token cancel, QString url, QString userName, QString password, QString domain);

    const QString& Url() const { return url_; }
    ExchangeVersionType RequestServerVersion = ExchangeVersionType::Exchange2007_SP1;

    std::optional<SyncFolderItemsResponseType> SyncFolderItems(const SyncFolderItemsType& request) const;
    std::optional<GetItemResponseType> GetItem(const GetItemType& request) const;
    std::optional<CreateItemResponseType> CreateItem(const CreateItemType& request) const;
    std::optional<DeleteItemResponseType> DeleteItem(const DeleteItemType& request) const;
    std::optional<UpdateItemResponseType> UpdateItem(const UpdateItemType& request) const;
    std::optional<Ews::GetUserOofSettingsResponse> GetUserOofSettings(const GetUserOofSettingsRequest& request) const;
    std::optional<FindFolderResponseType> FindFolder(const FindFolderType& request) const;
    std::optional<SubscribeResponseType> Subscribe(const SubscribeType& request) const;
    std::optional<UnsubscribeResponseType> Unsubscribe(const UnsubscribeType& request) const;
    std::optional<ResolveNamesResponseType> ResolveNames(const ResolveNamesType& request) const;

    /// The envelope around one operation's element.
    QString CreateEwsSoapRequest(const QString& operationElement) const;
    /// Sends an envelope; the action is the operation's name.
    EwsSoapResponseBody Execute(const QString& operation, const QString& envelope) const;

private:
    template <class Request>
    EwsSoapResponseBody Send(const char* operation, const char* element, const Request& request) const;

    std::stop_token cancel_;
    QString url_;
    QString userName_;
    QString password_;
    QString domain_;
};

} // namespace Brevant::Ews
