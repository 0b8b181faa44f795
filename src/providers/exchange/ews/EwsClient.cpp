#include "providers/exchange/ews/EwsClient.h"

#include "common/http/CalendarHttpClient.h"
#include "common/serialization/Serializers.h"

namespace Brevant::Ews {

void EwsSoapResponseBody::Describe(FieldList<EwsSoapResponseBody>& field)
{
    using T = EwsSoapResponseBody;
    field("SyncFolderItemsResponse", &T::SyncFolderItemsResponse);
    field("GetItemResponse", &T::GetItemResponse);
    field("CreateItemResponse", &T::CreateItemResponse);
    field("DeleteItemResponse", &T::DeleteItemResponse);
    field("UpdateItemResponse", &T::UpdateItemResponse);
    field("GetUserOofSettingsResponse", &T::GetUserOofSettingsResponse);
    field("FindFolderResponse", &T::FindFolderResponse);
    field("SubscribeResponse", &T::SubscribeResponse);
    field("UnsubscribeResponse", &T::UnsubscribeResponse);
    field("ResolveNamesResponse", &T::ResolveNamesResponse);
}

EwsClient::EwsClient(std::stop_token cancel, QString url, QString userName, QString password, QString domain)
    : cancel_(std::move(cancel)),
      url_(std::move(url)),
      userName_(std::move(userName)),
      password_(std::move(password)),
      domain_(std::move(domain))
{
}

QString EwsClient::CreateEwsSoapRequest(const QString& operationElement) const
{
    return QString(R"(<s:Envelope xmlns:s="%1"><s:Header><RequestServerVersion xmlns="%2" Version="%3" />)"
                   R"(</s:Header><s:Body>%4</s:Body></s:Envelope>)")
        .arg(kSoapNamespace, kTypesNamespace, EnumName(RequestServerVersion), operationElement);
}

EwsSoapResponseBody EwsClient::Execute(const QString& operation, const QString& envelope) const
{
    const CalendarHttpClient client("text/xml", HttpCredential{userName_, password_, domain_});
    const auto response =
        client.ExecuteRequest(cancel_, url_, HttpMethod::Post, envelope, QString(kMessagesNamespace) + '/' + operation);
    auto answer = Serializers::DeserializeXml<EwsSoapResponse>(response.ResponseContent);
    if (!answer.Body)
        throw FormatException("The server's answer has no SOAP body.");
    return std::move(*answer.Body);
}

template <class Request>
EwsSoapResponseBody EwsClient::Send(const char* operation, const char* element, const Request& request) const
{
    return Execute(operation, CreateEwsSoapRequest(Serializers::SerializeXmlElement(request, element)));
}

std::optional<SyncFolderItemsResponseType> EwsClient::SyncFolderItems(const SyncFolderItemsType& request) const
{
    return Send("SyncFolderItems", "SyncFolderItems", request).SyncFolderItemsResponse;
}

std::optional<GetItemResponseType> EwsClient::GetItem(const GetItemType& request) const
{
    return Send("GetItem", "GetItem", request).GetItemResponse;
}

std::optional<CreateItemResponseType> EwsClient::CreateItem(const CreateItemType& request) const
{
    return Send("CreateItem", "CreateItem", request).CreateItemResponse;
}

std::optional<DeleteItemResponseType> EwsClient::DeleteItem(const DeleteItemType& request) const
{
    return Send("DeleteItem", "DeleteItem", request).DeleteItemResponse;
}

std::optional<UpdateItemResponseType> EwsClient::UpdateItem(const UpdateItemType& request) const
{
    return Send("UpdateItem", "UpdateItem", request).UpdateItemResponse;
}

std::optional<GetUserOofSettingsResponse> EwsClient::GetUserOofSettings(const GetUserOofSettingsRequest& request) const
{
    return Send("GetUserOofSettings", "GetUserOofSettingsRequest", request).GetUserOofSettingsResponse;
}

std::optional<FindFolderResponseType> EwsClient::FindFolder(const FindFolderType& request) const
{
    return Send("FindFolder", "FindFolder", request).FindFolderResponse;
}

std::optional<SubscribeResponseType> EwsClient::Subscribe(const SubscribeType& request) const
{
    return Send("Subscribe", "Subscribe", request).SubscribeResponse;
}

std::optional<UnsubscribeResponseType> EwsClient::Unsubscribe(const UnsubscribeType& request) const
{
    return Send("Unsubscribe", "Unsubscribe", request).UnsubscribeResponse;
}

std::optional<ResolveNamesResponseType> EwsClient::ResolveNames(const ResolveNamesType& request) const
{
    return Send("ResolveNames", "ResolveNames", request).ResolveNamesResponse;
}

} // namespace Brevant::Ews
