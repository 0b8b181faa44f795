#include "support/exchange/RequestSchema.h"

#include <pugixml.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Brevant {
namespace {

constexpr std::string_view kSoap = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr std::string_view kTypes = "http://schemas.microsoft.com/exchange/services/2006/types";
constexpr std::string_view kMessages = "http://schemas.microsoft.com/exchange/services/2006/messages";

/// The children of a type: places in order, each taking any of its names, as often as they come.
using Sequence = std::vector<std::vector<std::string_view>>;

const std::vector<std::string_view> kItemIds{"ItemId", "OccurrenceItemId", "RecurringMasterItemId"};
const std::vector<std::string_view> kFolderIds{"FolderId", "DistinguishedFolderId"};
const std::vector<std::string_view> kPaths{"FieldURI", "IndexedFieldURI", "ExtendedFieldURI"};

/// One name a place.
Sequence InOrder(std::initializer_list<std::string_view> names)
{
    Sequence sequence;
    for (const std::string_view name : names)
        sequence.push_back({name});
    return sequence;
}

/// A calendar item, of the members that a client may send, in the order of the schema of 2007 SP1.
Sequence CalendarItem()
{
    return InOrder({"ItemId",
                    "ParentFolderId",
                    "ItemClass",
                    "Subject",
                    "Sensitivity",
                    "Body",
                    "Categories",
                    "Importance",
                    "ReminderDueBy",
                    "ReminderIsSet",
                    "ReminderMinutesBeforeStart",
                    "LastModifiedTime",
                    "UID",
                    "RecurrenceId",
                    "Start",
                    "End",
                    "OriginalStart",
                    "IsAllDayEvent",
                    "LegacyFreeBusyStatus",
                    "Location",
                    "IsMeeting",
                    "IsCancelled",
                    "IsRecurring",
                    "IsResponseRequested",
                    "CalendarItemType",
                    "MyResponseType",
                    "Organizer",
                    "RequiredAttendees",
                    "OptionalAttendees",
                    "Resources",
                    "Recurrence",
                    "FirstOccurrence",
                    "LastOccurrence",
                    "ModifiedOccurrences",
                    "DeletedOccurrences",
                    "MeetingTimeZone",
                    "IsOnlineMeeting",
                    "MeetingWorkspaceUrl",
                    "NetShowUrl"});
}

/// The types of the elements that hold others, by name or by "Parent/Name" where the parent decides.
const std::map<std::string_view, Sequence>& Types()
{
    static const std::map<std::string_view, Sequence> types{
        {"Envelope", InOrder({"Header", "Body"})},
        {"Envelope/Header", InOrder({"RequestServerVersion"})},
        {"Envelope/Body",
         {{"SyncFolderItems", "GetItem", "CreateItem", "DeleteItem", "UpdateItem", "GetUserOofSettingsRequest",
           "FindFolder", "Subscribe", "Unsubscribe", "ResolveNames"}}},

        {"SyncFolderItems", InOrder({"ItemShape", "SyncFolderId", "SyncState", "Ignore", "MaxChangesReturned"})},
        {"GetItem", InOrder({"ItemShape", "ItemIds"})},
        {"CreateItem", InOrder({"SavedItemFolderId", "Items"})},
        {"UpdateItem", InOrder({"SavedItemFolderId", "ItemChanges"})},
        {"DeleteItem", InOrder({"ItemIds"})},
        {"FindFolder",
         {{"FolderShape"},
          {"IndexedPageFolderView", "FractionalPageFolderView"},
          {"Restriction"},
          {"ParentFolderIds"}}},
        {"Subscribe", {{"PullSubscriptionRequest", "PushSubscriptionRequest"}}},
        {"Unsubscribe", InOrder({"SubscriptionId"})},
        {"ResolveNames", InOrder({"ParentFolderIds", "UnresolvedEntry"})},
        {"GetUserOofSettingsRequest", InOrder({"Mailbox"})},
        {"GetUserOofSettingsRequest/Mailbox", InOrder({"Name", "Address", "RoutingType"})},

        {"ItemShape", InOrder({"BaseShape", "IncludeMimeContent", "BodyType", "AdditionalProperties"})},
        {"FolderShape", InOrder({"BaseShape", "AdditionalProperties"})},
        {"AdditionalProperties", {kPaths}},
        {"SyncFolderId", {kFolderIds}},
        {"SavedItemFolderId", {kFolderIds}},
        {"ParentFolderIds", {kFolderIds}},
        {"FolderIds", {kFolderIds}},
        {"DistinguishedFolderId", InOrder({"Mailbox"})},
        {"Ignore", InOrder({"ItemId"})},
        {"ItemIds", {kItemIds}},
        {"Items",
         {{"CalendarItem", "AcceptItem", "TentativelyAcceptItem", "DeclineItem", "Item", "Message",
           "CancelCalendarItem", "RemoveItem"}}},
        {"ItemChanges", InOrder({"ItemChange"})},
        {"ItemChange", {kItemIds, {"Updates"}}},
        {"Updates", {{"SetItemField", "AppendToItemField", "DeleteItemField"}}},
        {"SetItemField", {kPaths, {"CalendarItem", "Item", "Message"}}},
        {"AppendToItemField", {kPaths, {"CalendarItem", "Item", "Message"}}},
        {"DeleteItemField", {kPaths}},

        {"CalendarItem", CalendarItem()},
        {"RequiredAttendees", InOrder({"Attendee"})},
        {"OptionalAttendees", InOrder({"Attendee"})},
        {"Resources", InOrder({"Attendee"})},
        {"Attendee", InOrder({"Mailbox", "ResponseType", "LastResponseTime"})},
        {"Organizer", InOrder({"Mailbox"})},
        {"Mailbox", InOrder({"Name", "EmailAddress", "RoutingType", "MailboxType", "ItemId"})},
        {"Recurrence",
         {{"RelativeYearlyRecurrence", "AbsoluteYearlyRecurrence", "RelativeMonthlyRecurrence",
           "AbsoluteMonthlyRecurrence", "WeeklyRecurrence", "DailyRecurrence"},
          {"NoEndRecurrence", "EndDateRecurrence", "NumberedRecurrence"}}},
        {"RelativeYearlyRecurrence", InOrder({"DaysOfWeek", "DayOfWeekIndex", "Month"})},
        {"AbsoluteYearlyRecurrence", InOrder({"DayOfMonth", "Month"})},
        {"RelativeMonthlyRecurrence", InOrder({"Interval", "DaysOfWeek", "DayOfWeekIndex"})},
        {"AbsoluteMonthlyRecurrence", InOrder({"Interval", "DayOfMonth"})},
        {"WeeklyRecurrence", InOrder({"Interval", "DaysOfWeek"})},
        {"DailyRecurrence", InOrder({"Interval"})},
        {"NoEndRecurrence", InOrder({"StartDate"})},
        {"EndDateRecurrence", InOrder({"StartDate", "EndDate"})},
        {"NumberedRecurrence", InOrder({"StartDate", "NumberOfOccurrences"})},
        {"MeetingTimeZone", InOrder({"BaseOffset", "Standard", "Daylight"})},
        // The answers to an invitation: the members of an item that they carry, then the invitation.
        {"AcceptItem", InOrder({"ItemClass", "Subject", "Sensitivity", "Body", "ReferenceItemId"})},
        {"TentativelyAcceptItem", InOrder({"ItemClass", "Subject", "Sensitivity", "Body", "ReferenceItemId"})},
        {"DeclineItem", InOrder({"ItemClass", "Subject", "Sensitivity", "Body", "ReferenceItemId"})},

        {"PushSubscriptionRequest", InOrder({"FolderIds", "EventTypes", "Watermark", "StatusFrequency", "URL"})},
        {"PullSubscriptionRequest", InOrder({"FolderIds", "EventTypes", "Watermark", "Timeout"})},
        {"EventTypes", InOrder({"EventType"})},
    };
    return types;
}

std::string_view LocalName(std::string_view name)
{
    return name.substr(name.find(':') + 1);
}

std::string_view PrefixOf(std::string_view name)
{
    const auto colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

/// The namespace of each prefix in force, the empty prefix for the default one.
using Scope = std::map<std::string, std::string, std::less<>>;

Scope Enter(const pugi::xml_node& element, Scope scope)
{
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "xmlns")
            scope[""] = attribute.value();
        else if (name.starts_with("xmlns:"))
            scope[std::string(name.substr(6))] = attribute.value();
    }
    return scope;
}

/// Where an element must be: the envelope's own, the operation and its members in the messages namespace, and
/// everything within them in the types namespace (the mailbox of an out-of-office request already).
std::string_view ExpectedNamespace(const std::vector<std::string_view>& path)
{
    const size_t depth = path.size();
    if (depth <= 2)
        return kSoap;
    if (path[1] == "Header")
        return kTypes;
    if (depth == 3)
        return kMessages;
    if (depth == 4)
        return path[2] == "GetUserOofSettingsRequest" ? kTypes : kMessages;
    return kTypes;
}

class Checker
{
public:
    std::optional<QString> Fault;

    void Check(const pugi::xml_node& element, const Scope& outer, std::vector<std::string_view>& path)
    {
        const Scope scope = Enter(element, outer);
        const std::string_view name = LocalName(element.name());
        path.push_back(name);
        const auto found = scope.find(PrefixOf(element.name()));
        const std::string_view space = found == scope.end() ? std::string_view() : std::string_view(found->second);
        if (space != ExpectedNamespace(path))
            Report(path, "is in the namespace \"" + QString::fromUtf8(space.data(), qsizetype(space.size())) + '"');

        const Sequence* type = TypeOf(path);
        size_t place = 0;
        for (const pugi::xml_node child : element.children()) {
            if (Fault)
                break;
            if (child.type() != pugi::node_element)
                continue;
            const std::string_view childName = LocalName(child.name());
            if (!type) {
                path.push_back(childName);
                Report(path, "stands where only text may");
                path.pop_back();
                break;
            }
            const auto at = Place(*type, childName, place);
            if (!at) {
                path.push_back(childName);
                Report(path, Place(*type, childName, 0) ? "is out of order" : "is not allowed there");
                path.pop_back();
                break;
            }
            place = *at;
            Check(child, scope, path);
        }
        path.pop_back();
    }

private:
    static const Sequence* TypeOf(const std::vector<std::string_view>& path)
    {
        const auto& types = Types();
        if (path.size() >= 2) {
            const std::string key = std::string(path[path.size() - 2]) + '/' + std::string(path.back());
            if (const auto found = types.find(key); found != types.end())
                return &found->second;
        }
        const auto found = types.find(path.back());
        return found == types.end() ? nullptr : &found->second;
    }

    /// The first place from `from` on that takes the name.
    static std::optional<size_t> Place(const Sequence& type, std::string_view name, size_t from)
    {
        for (size_t i = from; i < type.size(); ++i) {
            for (const std::string_view allowed : type[i]) {
                if (allowed == name)
                    return i;
            }
        }
        return std::nullopt;
    }

    void Report(const std::vector<std::string_view>& path, const QString& what)
    {
        if (Fault)
            return;
        QStringList names;
        for (const std::string_view name : path)
            names += QString::fromUtf8(name.data(), qsizetype(name.size()));
        Fault = "Element " + names.join('/') + ' ' + what;
    }
};

} // namespace

std::optional<QString> CheckRequestStructure(const QByteArray& envelope)
{
    pugi::xml_document document;
    if (!document.load_buffer(envelope.constData(), size_t(envelope.size())))
        return QString("The request is not well-formed XML");
    Checker checker;
    std::vector<std::string_view> path;
    checker.Check(document.document_element(), {}, path);
    return checker.Fault;
}

} // namespace Brevant
