#pragma once

#include "providers/exchange/ews/EwsTypes.h"

// The requests of the ten operations and their answers. A request record is the operation's element in the body of
// the envelope; an answer is read from the matching response element.
namespace Brevant::Ews {

// Parts of requests

/// A property by its path, such as "calendar:IsCancelled".
struct PathToUnindexedFieldType
{
    QString FieldURI;

    static constexpr auto kXmlName = "FieldURI";
    static void Describe(FieldList<PathToUnindexedFieldType>& field)
    {
        field("FieldURI", &PathToUnindexedFieldType::FieldURI).Attribute();
    }
};

struct ItemResponseShapeType
{
    DefaultShapeNamesType BaseShape = DefaultShapeNamesType::IdOnly;
    std::optional<BodyTypeResponseType> BodyType;
    std::optional<std::vector<PathToUnindexedFieldType>> AdditionalProperties;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<ItemResponseShapeType>& field)
    {
        field("BaseShape", &ItemResponseShapeType::BaseShape);
        field("BodyType", &ItemResponseShapeType::BodyType);
        field("AdditionalProperties", &ItemResponseShapeType::AdditionalProperties);
    }
};

struct FolderResponseShapeType
{
    DefaultShapeNamesType BaseShape = DefaultShapeNamesType::Default;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<FolderResponseShapeType>& field)
    {
        field("BaseShape", &FolderResponseShapeType::BaseShape);
    }
};

struct SetItemFieldType
{
    PathToUnindexedFieldType FieldURI;
    CalendarItemType CalendarItem;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<SetItemFieldType>& field)
    {
        field("FieldURI", &SetItemFieldType::FieldURI);
        field("CalendarItem", &SetItemFieldType::CalendarItem);
    }
};

struct DeleteItemFieldType
{
    PathToUnindexedFieldType FieldURI;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<DeleteItemFieldType>& field) { field("FieldURI", &DeleteItemFieldType::FieldURI); }
};

struct ItemChangeDescriptions
{
    std::vector<SetItemFieldType> SetItemField;
    std::vector<DeleteItemFieldType> DeleteItemField;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<ItemChangeDescriptions>& field)
    {
        field("SetItemField", &ItemChangeDescriptions::SetItemField).Repeated();
        field("DeleteItemField", &ItemChangeDescriptions::DeleteItemField).Repeated();
    }
};

struct ItemChangeType
{
    /// The item or the occurrence to change.
    BaseItemId Item;
    ItemChangeDescriptions Updates;

    static constexpr auto kXmlName = "ItemChange";
    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<ItemChangeType>& field)
    {
        field("ItemId", &ItemChangeType::Item).Text();
        field("Updates", &ItemChangeType::Updates);
    }
};

/// The items of a create, each by its own element.
struct NonEmptyArrayOfAllItemsType
{
    std::vector<MeetingResponseItem> AcceptItem;
    std::vector<CalendarItemType> CalendarItem;
    std::vector<MeetingResponseItem> DeclineItem;
    std::vector<MeetingResponseItem> TentativelyAcceptItem;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<NonEmptyArrayOfAllItemsType>& field)
    {
        field("AcceptItem", &NonEmptyArrayOfAllItemsType::AcceptItem).Repeated();
        field("CalendarItem", &NonEmptyArrayOfAllItemsType::CalendarItem).Repeated();
        field("DeclineItem", &NonEmptyArrayOfAllItemsType::DeclineItem).Repeated();
        field("TentativelyAcceptItem", &NonEmptyArrayOfAllItemsType::TentativelyAcceptItem).Repeated();
    }
};

struct FolderIds
{
    std::vector<DistinguishedFolderIdType> DistinguishedFolderId;
    std::vector<FolderIdType> FolderId;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<FolderIds>& field)
    {
        field("DistinguishedFolderId", &FolderIds::DistinguishedFolderId).Repeated();
        field("FolderId", &FolderIds::FolderId).Repeated();
    }
};

struct PushSubscriptionRequestType
{
    Ews::FolderIds FolderIds;
    /// `NotificationEventTypeType` names.
    std::vector<QString> EventTypes;
    int StatusFrequency = 30;
    QString URL;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<PushSubscriptionRequestType>& field)
    {
        field("FolderIds", &PushSubscriptionRequestType::FolderIds);
        field("EventTypes", &PushSubscriptionRequestType::EventTypes).Items("EventType");
        field("StatusFrequency", &PushSubscriptionRequestType::StatusFrequency);
        field("URL", &PushSubscriptionRequestType::URL);
    }
};

/// The availability service's mailbox.
struct EmailAddress
{
    QString Address;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<EmailAddress>& field) { field("Address", &EmailAddress::Address); }
};

// Requests

struct SyncFolderItemsType
{
    ItemResponseShapeType ItemShape;
    TargetFolderIdType SyncFolderId;
    std::optional<QString> SyncState;
    int MaxChangesReturned = 0;

    static constexpr auto kXmlNamespace = kMessagesNamespace;
    static void Describe(FieldList<SyncFolderItemsType>& field)
    {
        field("ItemShape", &SyncFolderItemsType::ItemShape);
        field("SyncFolderId", &SyncFolderItemsType::SyncFolderId);
        field("SyncState", &SyncFolderItemsType::SyncState);
        field("MaxChangesReturned", &SyncFolderItemsType::MaxChangesReturned);
    }
};

struct GetItemType
{
    ItemResponseShapeType ItemShape;
    NonEmptyArrayOfBaseItemIdsType ItemIds;

    static constexpr auto kXmlNamespace = kMessagesNamespace;
    static void Describe(FieldList<GetItemType>& field)
    {
        field("ItemShape", &GetItemType::ItemShape);
        field("ItemIds", &GetItemType::ItemIds);
    }
};

struct CreateItemType
{
    std::optional<TargetFolderIdType> SavedItemFolderId;
    NonEmptyArrayOfAllItemsType Items;
    std::optional<MessageDispositionType> MessageDisposition;
    std::optional<CalendarItemCreateOrDeleteOperationType> SendMeetingInvitations;

    static constexpr auto kXmlNamespace = kMessagesNamespace;
    static void Describe(FieldList<CreateItemType>& field)
    {
        field("SavedItemFolderId", &CreateItemType::SavedItemFolderId);
        field("Items", &CreateItemType::Items);
        field("MessageDisposition", &CreateItemType::MessageDisposition).Attribute();
        field("SendMeetingInvitations", &CreateItemType::SendMeetingInvitations).Attribute();
    }
};

struct UpdateItemType
{
    std::optional<TargetFolderIdType> SavedItemFolderId;
    std::vector<ItemChangeType> ItemChanges;
    ConflictResolutionType ConflictResolution = ConflictResolutionType::NeverOverwrite;
    std::optional<MessageDispositionType> MessageDisposition;
    std::optional<CalendarItemUpdateOperationType> SendMeetingInvitationsOrCancellations;

    static constexpr auto kXmlNamespace = kMessagesNamespace;
    static void Describe(FieldList<UpdateItemType>& field)
    {
        field("SavedItemFolderId", &UpdateItemType::SavedItemFolderId);
        field("ItemChanges", &UpdateItemType::ItemChanges);
        field("ConflictResolution", &UpdateItemType::ConflictResolution).Attribute();
        field("MessageDisposition", &UpdateItemType::MessageDisposition).Attribute();
        field("SendMeetingInvitationsOrCancellations", &UpdateItemType::SendMeetingInvitationsOrCancellations)
            .Attribute();
    }
};

struct DeleteItemType
{
    NonEmptyArrayOfBaseItemIdsType ItemIds;
    DisposalType DeleteType = DisposalType::HardDelete;
    std::optional<CalendarItemCreateOrDeleteOperationType> SendMeetingCancellations;

    static constexpr auto kXmlNamespace = kMessagesNamespace;
    static void Describe(FieldList<DeleteItemType>& field)
    {
        field("ItemIds", &DeleteItemType::ItemIds);
        field("DeleteType", &DeleteItemType::DeleteType).Attribute();
        field("SendMeetingCancellations", &DeleteItemType::SendMeetingCancellations).Attribute();
    }
};

struct FindFolderType
{
    FolderResponseShapeType FolderShape;
    FolderIds ParentFolderIds;
    FolderQueryTraversalType Traversal = FolderQueryTraversalType::Shallow;

    static constexpr auto kXmlNamespace = kMessagesNamespace;
    static void Describe(FieldList<FindFolderType>& field)
    {
        field("FolderShape", &FindFolderType::FolderShape);
        field("ParentFolderIds", &FindFolderType::ParentFolderIds);
        field("Traversal", &FindFolderType::Traversal).Attribute();
    }
};

struct SubscribeType
{
    std::optional<PushSubscriptionRequestType> PushSubscriptionRequest;

    static constexpr auto kXmlNamespace = kMessagesNamespace;
    static void Describe(FieldList<SubscribeType>& field)
    {
        field("PushSubscriptionRequest", &SubscribeType::PushSubscriptionRequest);
    }
};

struct UnsubscribeType
{
    QString SubscriptionId;

    static constexpr auto kXmlNamespace = kMessagesNamespace;
    static void Describe(FieldList<UnsubscribeType>& field)
    {
        field("SubscriptionId", &UnsubscribeType::SubscriptionId);
    }
};

struct ResolveNamesType
{
    QString UnresolvedEntry;
    bool ReturnFullContactData = false;
    /// Left out for the server's default, `ActiveDirectoryContacts`.
    std::optional<ResolveNamesSearchScopeType> SearchScope;

    static constexpr auto kXmlNamespace = kMessagesNamespace;
    static void Describe(FieldList<ResolveNamesType>& field)
    {
        field("UnresolvedEntry", &ResolveNamesType::UnresolvedEntry);
        field("ReturnFullContactData", &ResolveNamesType::ReturnFullContactData).Attribute();
        field("SearchScope", &ResolveNamesType::SearchScope).Attribute();
    }
};

struct GetUserOofSettingsRequest
{
    EmailAddress Mailbox;

    static constexpr auto kXmlNamespace = kMessagesNamespace;
    static void Describe(FieldList<GetUserOofSettingsRequest>& field)
    {
        field("Mailbox", &GetUserOofSettingsRequest::Mailbox).Namespace(kTypesNamespace);
    }
};

// Answers

struct ResponseMessageType
{
    ResponseClassType ResponseClass = ResponseClassType::Success;
    QString MessageText;
    /// A `ResponseCodeType` name; an error without one counts as "NoError".
    QString ResponseCode;

    QString Code() const { return ResponseCode.isEmpty() ? QStringLiteral("NoError") : ResponseCode; }
    bool IsError(const char* code) const { return ResponseClass == ResponseClassType::Error && Code() == code; }

    static void DescribeMessage(auto& field)
    {
        using T = ResponseMessageType;
        field("ResponseClass", &T::ResponseClass).Attribute();
        field("MessageText", &T::MessageText).OmitEmpty();
        field("ResponseCode", &T::ResponseCode).OmitEmpty();
    }
    static void Describe(FieldList<ResponseMessageType>& field) { DescribeMessage(field); }
};

struct ArrayOfRealItemsType
{
    std::vector<CalendarItemType> CalendarItem;

    static void Describe(FieldList<ArrayOfRealItemsType>& field)
    {
        field("CalendarItem", &ArrayOfRealItemsType::CalendarItem).Repeated();
    }
};

/// The answer for each item of a create, fetch or update.
struct ItemInfoResponseMessageType : ResponseMessageType
{
    ArrayOfRealItemsType Items;

    static void Describe(FieldList<ItemInfoResponseMessageType>& field)
    {
        DescribeMessage(field);
        field("Items", &ItemInfoResponseMessageType::Items);
    }
};

/// What a change reports of an item that is no calendar item.
struct OtherItem
{
    std::optional<ItemIdType> ItemId;

    static void Describe(FieldList<OtherItem>& field) { field("ItemId", &OtherItem::ItemId); }
};

struct SyncFolderItemsCreateOrUpdateType
{
    std::optional<CalendarItemType> CalendarItem;
    std::optional<OtherItem> Other;

    static void Describe(FieldList<SyncFolderItemsCreateOrUpdateType>& field)
    {
        field("CalendarItem", &SyncFolderItemsCreateOrUpdateType::CalendarItem);
        for (const char* name : {"Item", "Message", "MeetingMessage", "MeetingRequest", "MeetingResponse",
                                 "MeetingCancellation", "Contact", "DistributionList", "PostItem", "Task"})
            field(name, &SyncFolderItemsCreateOrUpdateType::Other);
    }
};

struct SyncFolderItemsDeleteType
{
    std::optional<ItemIdType> ItemId;

    static void Describe(FieldList<SyncFolderItemsDeleteType>& field)
    {
        field("ItemId", &SyncFolderItemsDeleteType::ItemId);
    }
};

/// The changes by kind. A folder reports each item once, so their order across kinds does not matter.
struct SyncFolderItemsChangesType
{
    std::vector<SyncFolderItemsCreateOrUpdateType> Create;
    std::vector<SyncFolderItemsCreateOrUpdateType> Update;
    std::vector<SyncFolderItemsDeleteType> Delete;
    std::vector<SyncFolderItemsDeleteType> ReadFlagChange;

    size_t Count() const { return Create.size() + Update.size() + Delete.size() + ReadFlagChange.size(); }

    static void Describe(FieldList<SyncFolderItemsChangesType>& field)
    {
        field("Create", &SyncFolderItemsChangesType::Create).Repeated();
        field("Update", &SyncFolderItemsChangesType::Update).Repeated();
        field("Delete", &SyncFolderItemsChangesType::Delete).Repeated();
        field("ReadFlagChange", &SyncFolderItemsChangesType::ReadFlagChange).Repeated();
    }
};

struct SyncFolderItemsResponseMessageType : ResponseMessageType
{
    QString SyncState;
    std::optional<bool> IncludesLastItemInRange;
    SyncFolderItemsChangesType Changes;

    static void Describe(FieldList<SyncFolderItemsResponseMessageType>& field)
    {
        using T = SyncFolderItemsResponseMessageType;
        DescribeMessage(field);
        field("SyncState", &T::SyncState);
        field("IncludesLastItemInRange", &T::IncludesLastItemInRange);
        field("Changes", &T::Changes);
    }
};

struct FindFolderParentType
{
    /// Folders of other kinds are not read.
    std::vector<CalendarFolderType> CalendarFolders;

    static void Describe(FieldList<FindFolderParentType>& field)
    {
        field("Folders", &FindFolderParentType::CalendarFolders).Items("CalendarFolder");
    }
};

struct FindFolderResponseMessageType : ResponseMessageType
{
    std::optional<FindFolderParentType> RootFolder;

    static void Describe(FieldList<FindFolderResponseMessageType>& field)
    {
        DescribeMessage(field);
        field("RootFolder", &FindFolderResponseMessageType::RootFolder);
    }
};

struct SubscribeResponseMessageType : ResponseMessageType
{
    QString SubscriptionId;
    QString Watermark;

    static void Describe(FieldList<SubscribeResponseMessageType>& field)
    {
        DescribeMessage(field);
        field("SubscriptionId", &SubscribeResponseMessageType::SubscriptionId);
        field("Watermark", &SubscribeResponseMessageType::Watermark);
    }
};

struct ResolutionType
{
    std::optional<EmailAddressType> Mailbox;

    static void Describe(FieldList<ResolutionType>& field) { field("Mailbox", &ResolutionType::Mailbox); }
};

struct ResolveNamesResponseMessageType : ResponseMessageType
{
    std::vector<ResolutionType> ResolutionSet;

    static void Describe(FieldList<ResolveNamesResponseMessageType>& field)
    {
        DescribeMessage(field);
        field("ResolutionSet", &ResolveNamesResponseMessageType::ResolutionSet).Items("Resolution");
    }
};

/// The response messages of one operation; those of other operations are not read.
template <class Message, const char* Name>
struct BaseResponseMessageType
{
    using MessageType = Message;

    struct Array
    {
        std::vector<Message> Items;
        static void Describe(FieldList<Array>& field) { field(Name, &Array::Items).Repeated(); }
    };
    std::optional<Array> ResponseMessages;

    static void Describe(FieldList<BaseResponseMessageType>& field)
    {
        field("ResponseMessages", &BaseResponseMessageType::ResponseMessages);
    }
};

inline constexpr char kSyncFolderItemsMessage[] = "SyncFolderItemsResponseMessage";
inline constexpr char kGetItemMessage[] = "GetItemResponseMessage";
inline constexpr char kCreateItemMessage[] = "CreateItemResponseMessage";
inline constexpr char kDeleteItemMessage[] = "DeleteItemResponseMessage";
inline constexpr char kUpdateItemMessage[] = "UpdateItemResponseMessage";
inline constexpr char kFindFolderMessage[] = "FindFolderResponseMessage";
inline constexpr char kSubscribeMessage[] = "SubscribeResponseMessage";
inline constexpr char kUnsubscribeMessage[] = "UnsubscribeResponseMessage";
inline constexpr char kResolveNamesMessage[] = "ResolveNamesResponseMessage";

using SyncFolderItemsResponseType =
    BaseResponseMessageType<SyncFolderItemsResponseMessageType, kSyncFolderItemsMessage>;
using GetItemResponseType = BaseResponseMessageType<ItemInfoResponseMessageType, kGetItemMessage>;
using CreateItemResponseType = BaseResponseMessageType<ItemInfoResponseMessageType, kCreateItemMessage>;
using DeleteItemResponseType = BaseResponseMessageType<ResponseMessageType, kDeleteItemMessage>;
using UpdateItemResponseType = BaseResponseMessageType<ItemInfoResponseMessageType, kUpdateItemMessage>;
using FindFolderResponseType = BaseResponseMessageType<FindFolderResponseMessageType, kFindFolderMessage>;
using SubscribeResponseType = BaseResponseMessageType<SubscribeResponseMessageType, kSubscribeMessage>;
using UnsubscribeResponseType = BaseResponseMessageType<ResponseMessageType, kUnsubscribeMessage>;
using ResolveNamesResponseType = BaseResponseMessageType<ResolveNamesResponseMessageType, kResolveNamesMessage>;

struct GetUserOofSettingsResponse
{
    std::optional<ResponseMessageType> ResponseMessage;

    static void Describe(FieldList<GetUserOofSettingsResponse>& field)
    {
        field("ResponseMessage", &GetUserOofSettingsResponse::ResponseMessage);
    }
};

} // namespace Brevant::Ews
