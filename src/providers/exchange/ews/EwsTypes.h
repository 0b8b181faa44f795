/*
 * Describes, as plain C++ records, the calendar, attendee, recurrence and folder data exchanged
 * with an Exchange server. Each record has a static Describe that ties the names of XML attributes
 * and child elements to its members, so one description serves both the reading and the writing of
 * a type. CalendarItemType is the centre: it gathers ids, body, people and recurrence, and a
 * series also holds its changed occurrences, each of which may carry a calendar item of its own.
 * The id and folder records say what a request is about. The traits at the end let the general
 * ProviderItem code ask a calendar item for its id and last change.
 */
#pragma once

#include "accounts/ProviderItem.h"

// The records of the messages that this provider exchanges with a mailbox server, with the members that it uses.
//
// Fields are listed in the order of the published schema, since servers refuse elements out of order. Reading matches
// elements by name. Members that the provider does not use are not declared: an item keeps them as received XML in
// `Rest`, so that what is stored loses nothing, and an enumeration text that a newer server sends in one of them
// cannot spoil an answer. Enumerated members that the provider reads are texts for the same reason.
namespace Brevant::Ews {

// XML compares namespace names as exact strings, so a changed letter case or an added slash would
// make a different namespace.
inline constexpr auto kSoapNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
// Each record below that has child elements states this namespace in `kXmlNamespace`. Of those
// with only attributes or text, just OccurrenceItemIdType does, so a record that gains its first
// child element needs the constant as well.
inline constexpr auto kTypesNamespace = "http://schemas.microsoft.com/exchange/services/2006/types";
inline constexpr auto kMessagesNamespace = "http://schemas.microsoft.com/exchange/services/2006/messages";

// Here and in the enumerations below, the enumerators are spelled exactly as the schema spells the
// values. The list is repeated in the macro, so a value that is added or renamed has to change in
// both places.
enum class ExchangeVersionType { Exchange2007, Exchange2007_SP1 };
QUILLON_ENUM_NAMES(ExchangeVersionType, Exchange2007, Exchange2007_SP1)

enum class DefaultShapeNamesType { IdOnly, Default, AllProperties };
QUILLON_ENUM_NAMES(DefaultShapeNamesType, IdOnly, Default, AllProperties)

enum class BodyTypeResponseType { Best, HTML, Text };
// With Best the server picks the format, so the code that reads the answer has to look at the type
// stated on the body itself.
QUILLON_ENUM_NAMES(BodyTypeResponseType, Best, HTML, Text)

enum class DisposalType { HardDelete, SoftDelete, MoveToDeletedItems };
// HardDelete removes the item for good, while MoveToDeletedItems leaves it where the user can
// still find it.
QUILLON_ENUM_NAMES(DisposalType, HardDelete, SoftDelete, MoveToDeletedItems)

enum class CalendarItemCreateOrDeleteOperationType { SendToNone, SendOnlyToAll, SendToAllAndSaveCopy };
// Says whether attendees are told of a new or deleted meeting. The two sending choices differ only
// in whether a copy goes to the sent items.
QUILLON_ENUM_NAMES(CalendarItemCreateOrDeleteOperationType, SendToNone, SendOnlyToAll, SendToAllAndSaveCopy)

enum class CalendarItemUpdateOperationType {
    SendToNone,
    SendOnlyToAll,
    // The two choices with "Changed" write only to the attendees that the update affects. They
    // make sense for updates alone, which is why updates have an enumeration apart from the one
    // for creating and deleting.
    SendOnlyToChanged,
    SendToAllAndSaveCopy,
    SendToChangedAndSaveCopy
};
QUILLON_ENUM_NAMES(CalendarItemUpdateOperationType, SendToNone, SendOnlyToAll, SendOnlyToChanged, SendToAllAndSaveCopy,
                   SendToChangedAndSaveCopy)

enum class ConflictResolutionType { NeverOverwrite, AutoResolve, AlwaysOverwrite };
// Decides what happens when the change key in an update is older than the item on the server:
// NeverOverwrite makes the update fail, AlwaysOverwrite writes over the newer state, and
// AutoResolve lets the server merge where it can.
QUILLON_ENUM_NAMES(ConflictResolutionType, NeverOverwrite, AutoResolve, AlwaysOverwrite)

enum class MessageDispositionType { SaveOnly, SendOnly, SendAndSaveCopy };
QUILLON_ENUM_NAMES(MessageDispositionType, SaveOnly, SendOnly, SendAndSaveCopy)

enum class ResolveNamesSearchScopeType { ActiveDirectory, ActiveDirectoryContacts, Contacts, ContactsActiveDirectory };
// The order of the words is the order of the search: ActiveDirectoryContacts asks the directory
// first and then the contacts, ContactsActiveDirectory the other way round.
QUILLON_ENUM_NAMES(ResolveNamesSearchScopeType, ActiveDirectory, ActiveDirectoryContacts, Contacts,
                   ContactsActiveDirectory)

enum class FolderQueryTraversalType { Shallow, Deep, SoftDeleted };
QUILLON_ENUM_NAMES(FolderQueryTraversalType, Shallow, Deep, SoftDeleted)

enum class ResponseClassType { Success, Warning, Error };
QUILLON_ENUM_NAMES(ResponseClassType, Success, Warning, Error)

// Identities

struct ItemIdType
{
    QString Id;
    // Names one version of the item, while `Id` stays the same when the item is edited. A key kept
    // from before a change is therefore stale. It may be empty when only the id is known.
    QString ChangeKey;

    static constexpr auto kXmlName = "ItemId";
    static void Describe(FieldList<ItemIdType>& field)
    {
        field("Id", &ItemIdType::Id).Attribute();
        field("ChangeKey", &ItemIdType::ChangeKey).Attribute().OmitEmpty();
    }
};

/// One occurrence of a series by its position, counted from 1.
struct OccurrenceItemIdType
{
    // The id of the series, not of the occurrence; the occurrence is found from it by
    // `InstanceIndex`.
    QString RecurringMasterId;
    QString ChangeKey;
    // As positions start at 1, the default 0 names no occurrence and has to be replaced before the
    // id is used.
    int InstanceIndex = 0;

    static constexpr auto kXmlName = "OccurrenceItemId";
    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<OccurrenceItemIdType>& field)
    {
        field("RecurringMasterId", &OccurrenceItemIdType::RecurringMasterId).Attribute();
        field("ChangeKey", &OccurrenceItemIdType::ChangeKey).Attribute().OmitEmpty();
        field("InstanceIndex", &OccurrenceItemIdType::InstanceIndex).Attribute();
    }
};

/// Either kind of item id; an item or an occurrence.
struct BaseItemId
{
    // Set exactly one of the two. Each is an element of its own, and the schema offers them as a
    // choice.
    std::optional<ItemIdType> ItemId;
    std::optional<OccurrenceItemIdType> OccurrenceItemId;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<BaseItemId>& field)
    {
        field("ItemId", &BaseItemId::ItemId);
        field("OccurrenceItemId", &BaseItemId::OccurrenceItemId);
    }
};

/// A list of item ids, each by its own element.
struct NonEmptyArrayOfBaseItemIdsType
{
    // The ids are split by kind, so a mixed order is not kept: the plain ids are described first.
    // With two items and one occurrence, the occurrence comes third, which matters to code that
    // pairs answers with ids by position.
    std::vector<ItemIdType> ItemId;
    std::vector<OccurrenceItemIdType> OccurrenceItemId;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<NonEmptyArrayOfBaseItemIdsType>& field)
    {
        field("ItemId", &NonEmptyArrayOfBaseItemIdsType::ItemId).Repeated();
        field("OccurrenceItemId", &NonEmptyArrayOfBaseItemIdsType::OccurrenceItemId).Repeated();
    }
};

// Has the same shape as ItemIdType but is a separate type, so that the compiler refuses a folder
// id where an item id is wanted, and the other way round.
struct FolderIdType
{
    QString Id;
    QString ChangeKey;

    static constexpr auto kXmlName = "FolderId";
    static void Describe(FieldList<FolderIdType>& field)
    {
        field("Id", &FolderIdType::Id).Attribute();
        field("ChangeKey", &FolderIdType::ChangeKey).Attribute().OmitEmpty();
    }
};

/// A folder by its well-known name, such as "calendar".
struct DistinguishedFolderIdType
{
    // The server resolves the name within the mailbox, so a folder can be addressed before its
    // real id has ever been read.
    QString Id;

    static void Describe(FieldList<DistinguishedFolderIdType>& field)
    {
        field("Id", &DistinguishedFolderIdType::Id).Attribute();
    }
};

/// A folder by either kind of id.
struct TargetFolderIdType
{
    // A choice like BaseItemId: fill one, leave the other unset.
    std::optional<DistinguishedFolderIdType> DistinguishedFolderId;
    std::optional<FolderIdType> FolderId;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<TargetFolderIdType>& field)
    {
        field("DistinguishedFolderId", &TargetFolderIdType::DistinguishedFolderId);
        field("FolderId", &TargetFolderIdType::FolderId);
    }
};

// The calendar item

struct BodyType
{
    /// "HTML" or "Text".
    QString BodyType1;
    QString Value;

    static void Describe(FieldList<BodyType>& field)
    {
        // The attribute is called "BodyType"; the 1 belongs only to the C++ member, which would
        // otherwise hide the name of the type.
        field("BodyType", &BodyType::BodyType1).Attribute();
        // Binds the character content of the element itself, not a child called "Value". In the
        // records with a RawXml `Rest`, the same call takes the XML that no other field claims.
        field("Value", &BodyType::Value).Text();
    }
};

// Any part may be missing, for example when an attendee is known by address alone. Empty parts are
// marked to be left out, since an empty element would state an empty value instead of none.
struct EmailAddressType
{
    QString Name;
    QString EmailAddress;
    // Tells how to read `EmailAddress`: with "SMTP" it is an internet address, with "EX" it is an
    // Exchange directory name that cannot be used as one.
    QString RoutingType;
    QString MailboxType;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<EmailAddressType>& field)
    {
        field("Name", &EmailAddressType::Name).OmitEmpty();
        field("EmailAddress", &EmailAddressType::EmailAddress).OmitEmpty();
        field("RoutingType", &EmailAddressType::RoutingType).OmitEmpty();
        field("MailboxType", &EmailAddressType::MailboxType).OmitEmpty();
    }
};

/// The organizer.
struct SingleRecipientType
{
    std::optional<EmailAddressType> Mailbox;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<SingleRecipientType>& field) { field("Mailbox", &SingleRecipientType::Mailbox); }
};

// Stands in the attendee lists of CalendarItemType, where `kXmlName` gives the name of each entry.
// After reading, RemoveTypesPrefix cleans the `Rest` of each attendee separately from that of the
// item.
struct AttendeeType
{
    std::optional<EmailAddressType> Mailbox;
    /// A `ResponseTypeType` name: "Unknown", "Organizer", "Tentative", "Accept", "Decline", "NoResponseReceived".
    std::optional<QString> ResponseType;
    /// What else the server said of the attendee.
    RawXml Rest;

    static constexpr auto kXmlName = "Attendee";
    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<AttendeeType>& field)
    {
        field("Mailbox", &AttendeeType::Mailbox);
        field("ResponseType", &AttendeeType::ResponseType);
        field("Rest", &AttendeeType::Rest).Text();
    }
};

// Recurrence. Each pattern and range is its own element; a recurrence holds one of each.

struct DailyRecurrencePatternType
{
    // In days: 1 is every day, 2 every second day.
    int Interval = 1;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<DailyRecurrencePatternType>& field)
    {
        field("Interval", &DailyRecurrencePatternType::Interval);
    }
};

// `Interval` counts weeks, and the days apply within each week that counts. An interval of 2 with
// "Monday Thursday" gives both days in every second week, not every second Monday or Thursday.
struct WeeklyRecurrencePatternType
{
    int Interval = 1;
    /// Day names separated by one blank.
    QString DaysOfWeek;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<WeeklyRecurrencePatternType>& field)
    {
        field("Interval", &WeeklyRecurrencePatternType::Interval);
        field("DaysOfWeek", &WeeklyRecurrencePatternType::DaysOfWeek);
    }
};

// `Interval` counts months: 3 with a `DayOfMonth` of 15 gives the 15th of every third month.
struct AbsoluteMonthlyRecurrencePatternType
{
    int Interval = 1;
    int DayOfMonth = 1;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<AbsoluteMonthlyRecurrencePatternType>& field)
    {
        field("Interval", &AbsoluteMonthlyRecurrencePatternType::Interval);
        field("DayOfMonth", &AbsoluteMonthlyRecurrencePatternType::DayOfMonth);
    }
};

// Picks a day by its place in the month. "Weekday" with "Last" and an interval of 1 gives the last
// working day of every month, whatever its date.
struct RelativeMonthlyRecurrencePatternType
{
    int Interval = 1;
    /// One `DayOfWeekType` name: a day, "Day", "Weekday" or "WeekendDay".
    QString DaysOfWeek;
    /// "First" to "Fourth", or "Last".
    QString DayOfWeekIndex;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<RelativeMonthlyRecurrencePatternType>& field)
    {
        field("Interval", &RelativeMonthlyRecurrencePatternType::Interval);
        field("DaysOfWeek", &RelativeMonthlyRecurrencePatternType::DaysOfWeek);
        field("DayOfWeekIndex", &RelativeMonthlyRecurrencePatternType::DayOfWeekIndex);
    }
};

// Has no interval, as the yearly patterns repeat every year. A step of two years cannot be
// expressed with this record.
struct AbsoluteYearlyRecurrencePatternType
{
    int DayOfMonth = 1;
    /// "January" to "December".
    QString Month;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<AbsoluteYearlyRecurrencePatternType>& field)
    {
        field("DayOfMonth", &AbsoluteYearlyRecurrencePatternType::DayOfMonth);
        field("Month", &AbsoluteYearlyRecurrencePatternType::Month);
    }
};

// The three texts are read together: "Thursday", "Fourth" and "November" give the fourth Thursday
// of November in each year. The texts take the same forms as in
// RelativeMonthlyRecurrencePatternType.
struct RelativeYearlyRecurrencePatternType
{
    QString DaysOfWeek;
    QString DayOfWeekIndex;
    QString Month;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<RelativeYearlyRecurrencePatternType>& field)
    {
        field("DaysOfWeek", &RelativeYearlyRecurrencePatternType::DaysOfWeek);
        field("DayOfWeekIndex", &RelativeYearlyRecurrencePatternType::DayOfWeekIndex);
        field("Month", &RelativeYearlyRecurrencePatternType::Month);
    }
};

/// Dates are kept as the server wrote them ("2024-06-30", perhaps with an offset); only the date counts.
struct RecurrenceRangeType
{
    // Kept as text because turning it into a moment could move the day: "2024-06-30Z" read as
    // local time west of Greenwich falls on June 29.
    QString StartDate;
    // One record serves the three kinds of range, and the field of RecurrenceType that holds it
    // tells which. `EndDate` belongs to EndDateRecurrence and `NumberOfOccurrences` to
    // NumberedRecurrence; NoEndRecurrence needs only the start.
    QString EndDate;
    std::optional<int> NumberOfOccurrences;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<RecurrenceRangeType>& field)
    {
        field("StartDate", &RecurrenceRangeType::StartDate);
        field("EndDate", &RecurrenceRangeType::EndDate).OmitEmpty();
        field("NumberOfOccurrences", &RecurrenceRangeType::NumberOfOccurrences);
    }
};

// Set one of the six patterns and one of the three ranges, the pattern described before the range
// as the schema wants it. Ten Mondays in a row are a WeeklyRecurrence with an interval of 1 and
// "Monday", plus a NumberedRecurrence with the start date and 10 occurrences.
struct RecurrenceType
{
    std::optional<RelativeYearlyRecurrencePatternType> RelativeYearlyRecurrence;
    std::optional<AbsoluteYearlyRecurrencePatternType> AbsoluteYearlyRecurrence;
    std::optional<RelativeMonthlyRecurrencePatternType> RelativeMonthlyRecurrence;
    std::optional<AbsoluteMonthlyRecurrencePatternType> AbsoluteMonthlyRecurrence;
    std::optional<WeeklyRecurrencePatternType> WeeklyRecurrence;
    std::optional<DailyRecurrencePatternType> DailyRecurrence;
    std::optional<RecurrenceRangeType> NoEndRecurrence;
    std::optional<RecurrenceRangeType> EndDateRecurrence;
    std::optional<RecurrenceRangeType> NumberedRecurrence;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<RecurrenceType>& field)
    {
        field("RelativeYearlyRecurrence", &RecurrenceType::RelativeYearlyRecurrence);
        field("AbsoluteYearlyRecurrence", &RecurrenceType::AbsoluteYearlyRecurrence);
        field("RelativeMonthlyRecurrence", &RecurrenceType::RelativeMonthlyRecurrence);
        field("AbsoluteMonthlyRecurrence", &RecurrenceType::AbsoluteMonthlyRecurrence);
        field("WeeklyRecurrence", &RecurrenceType::WeeklyRecurrence);
        field("DailyRecurrence", &RecurrenceType::DailyRecurrence);
        field("NoEndRecurrence", &RecurrenceType::NoEndRecurrence);
        field("EndDateRecurrence", &RecurrenceType::EndDateRecurrence);
        field("NumberedRecurrence", &RecurrenceType::NumberedRecurrence);
    }
};

// Holds the name alone, so offsets and daylight saving rules have to be found from it.
struct TimeZoneType
{
    QString TimeZoneName;

    static void Describe(FieldList<TimeZoneType>& field)
    {
        field("TimeZoneName", &TimeZoneType::TimeZoneName).Attribute();
    }
};

// Marks a gap in a series by the start that the removed occurrence would have had. There is no id,
// because no item is left to name.
struct DeletedOccurrenceInfoType
{
    DateTime Start;

    static constexpr auto kXmlName = "DeletedOccurrence";
    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<DeletedOccurrenceInfoType>& field)
    {
        field("Start", &DeletedOccurrenceInfoType::Start);
    }
};

// The next two types contain each other, so one has to be announced first. A std::vector member
// may be declared with a type that is still incomplete, a std::optional may not, which is why
// OccurrenceInfoType keeps its single item in a vector.
struct CalendarItemType;

/// A changed occurrence of a series. `CalendarItem` is ours: the occurrence's own item, kept in the stored series. It
/// is never sent.
struct OccurrenceInfoType
{
    // The id of the changed occurrence itself, not that of the series.
    ItemIdType ItemId;
    DateTime Start;
    DateTime End;
    // Where the pattern had put the occurrence, which is what ties this record to the series. For
    // one moved from 10:00 to 14:00 this stays 10:00, while `Start` says 14:00.
    DateTime OriginalStart;
    /// None or one.
    std::vector<CalendarItemType> CalendarItem;

    // Null when no item is kept. The pointer leads into the vector of this record and ends with it
    // or with any change to that vector.
    const CalendarItemType* Item() const;

    static constexpr auto kXmlName = "Occurrence";
    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<OccurrenceInfoType>& field);
};

// Every field except `Rest` is optional, so that "not stated" stays distinct from an empty text,
// false or an empty list. Code that reads an item must test a field before using it, as how much
// is filled depends on what was asked for. A new field needs both a member and a line in Describe,
// at its place in the schema.
struct CalendarItemType
{
    // Of every item
    std::optional<ItemIdType> ItemId;
    std::optional<QString> Subject;
    std::optional<BodyType> Body;
    std::optional<bool> ReminderIsSet;
    /// Minutes as decimal text.
    std::optional<QString> ReminderMinutesBeforeStart;
    std::optional<DateTime> LastModifiedTime;

    // Of a calendar item
    std::optional<DateTime> Start;
    std::optional<DateTime> End;
    std::optional<bool> IsAllDayEvent;
    std::optional<QString> Location;
    std::optional<bool> IsMeeting;
    std::optional<bool> IsCancelled;
    /// "Single", "Occurrence", "Exception" or "RecurringMaster".
    std::optional<QString> CalendarItemType1;
    /// A `ResponseTypeType` name.
    std::optional<QString> MyResponseType;
    std::optional<SingleRecipientType> Organizer;
    // Unset means that the list was not stated; a list that is set but empty states that there is
    // nobody.
    std::optional<std::vector<AttendeeType>> RequiredAttendees;
    std::optional<std::vector<AttendeeType>> OptionalAttendees;
    // Qualified to keep it apart from the other RecurrenceType, the one with a `Series` value that
    // cached appointments use.
    std::optional<Ews::RecurrenceType> Recurrence;
    // Together with the next field, the exceptions to `Recurrence`. To expand a series, drop the
    // deleted starts and replace each modified one by its `OriginalStart`: five daily occurrences
    // with one deleted and one moved leave four, one of them at another time.
    std::optional<std::vector<OccurrenceInfoType>> ModifiedOccurrences;
    std::optional<std::vector<DeletedOccurrenceInfoType>> DeletedOccurrences;
    std::optional<TimeZoneType> MeetingTimeZone;
    std::optional<QString> MeetingWorkspaceUrl;
    std::optional<QString> NetShowUrl;

    /// The members that the server sent and no field above takes.
    RawXml Rest;

    static constexpr auto kXmlName = "CalendarItem";
    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<CalendarItemType>& field)
    {
        using T = CalendarItemType;
        field("ItemId", &T::ItemId);
        field("Subject", &T::Subject);
        field("Body", &T::Body);
        field("ReminderIsSet", &T::ReminderIsSet);
        field("ReminderMinutesBeforeStart", &T::ReminderMinutesBeforeStart);
        field("LastModifiedTime", &T::LastModifiedTime);
        field("Start", &T::Start);
        field("End", &T::End);
        field("IsAllDayEvent", &T::IsAllDayEvent);
        field("Location", &T::Location);
        field("IsMeeting", &T::IsMeeting);
        field("IsCancelled", &T::IsCancelled);
        // The element has the name of this very type, so the member carries a 1 to leave the type
        // name usable inside the struct.
        field("CalendarItemType", &T::CalendarItemType1);
        field("MyResponseType", &T::MyResponseType);
        field("Organizer", &T::Organizer);
        // Without Repeated(), the list is an element of its own that holds one "Attendee" for each
        // entry. The two lists of occurrences below work in the same way, with the `kXmlName` of
        // their entries.
        field("RequiredAttendees", &T::RequiredAttendees);
        field("OptionalAttendees", &T::OptionalAttendees);
        field("Recurrence", &T::Recurrence);
        field("ModifiedOccurrences", &T::ModifiedOccurrences);
        field("DeletedOccurrences", &T::DeletedOccurrences);
        field("MeetingTimeZone", &T::MeetingTimeZone);
        field("MeetingWorkspaceUrl", &T::MeetingWorkspaceUrl);
        field("NetShowUrl", &T::NetShowUrl);
        // Takes what the lines above leave over. A member that gets its own line there stops
        // arriving here, so code that looks for it in `Rest` has to change along with it.
        field("Rest", &T::Rest).Text();
    }
};

// Has to stand after CalendarItemType, as access to an element of the vector needs the complete
// type. It is inline because a header may be included by several sources.
inline const CalendarItemType* OccurrenceInfoType::Item() const
{
    return CalendarItem.empty() ? nullptr : &CalendarItem.front();
}

inline void OccurrenceInfoType::Describe(FieldList<OccurrenceInfoType>& field)
{
    field("ItemId", &OccurrenceInfoType::ItemId);
    field("Start", &OccurrenceInfoType::Start);
    field("End", &OccurrenceInfoType::End);
    field("OriginalStart", &OccurrenceInfoType::OriginalStart);
    // Repeated() puts the item straight into the "Occurrence" element without a list element
    // around it. An empty vector therefore leaves no trace.
    field("CalendarItem", &OccurrenceInfoType::CalendarItem).Repeated();
}

/// An answer to an invitation: "AcceptItem", "TentativelyAcceptItem" or "DeclineItem".
struct MeetingResponseItem
{
    std::optional<QString> Sensitivity;
    // The id of the item that is being answered, not of the answer.
    ItemIdType ReferenceItemId;

    // There is no `kXmlName`, because the same record serves all three answers; the element name
    // has to come from the place where it is used.
    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<MeetingResponseItem>& field)
    {
        field("Sensitivity", &MeetingResponseItem::Sensitivity);
        // The field name decides the element here, although ItemIdType calls itself "ItemId".
        field("ReferenceItemId", &MeetingResponseItem::ReferenceItemId);
    }
};

/// Folders

struct CalendarFolderType
{
    std::optional<FolderIdType> FolderId;
    QString DisplayName;

    static constexpr auto kXmlNamespace = kTypesNamespace;
    static void Describe(FieldList<CalendarFolderType>& field)
    {
        field("FolderId", &CalendarFolderType::FolderId);
        field("DisplayName", &CalendarFolderType::DisplayName);
    }
};

} // namespace Brevant::Ews

namespace Brevant {

// A specialization has to be declared before its first use, so code that treats a calendar item as
// a ProviderItem needs this header.
template <>
struct ProviderItemTraits<Ews::CalendarItemType>
{
    static constexpr auto Name = "CalendarItemType";
    // Empty for an item without an id, such as one put together locally before the server has
    // created it.
    static QString GetID(const Ews::CalendarItemType& item) { return item.ItemId ? item.ItemId->Id : QString(); }
    /// The time of the last change, when the server tells one.
    static QString GetLastUpdated(const Ews::CalendarItemType& item);
};

} // namespace Brevant
