/*
 * Describes each table once: its name, its columns, taken from the shape of the entity, and its
 * indexes. Each `TableOf` builds its table on the first call and returns a reference to that same
 * object afterwards; C++ runs such an initialisation only once, even when threads arrive together.
 * Queries elsewhere repeat some of these index names, so renaming one here means changing them
 * too.
 */
#include "store/repositories/Schema.h"

namespace Brevant {
namespace {

constexpr bool kUnique = true;

// The index condition is SQL text, which the compiler cannot tie to the enum. Renumbering the
// answers would quietly fill the index with the wrong rows, so the build stops instead.
static_assert(int(RsvpType::NotReplied) == 1 && int(RsvpType::Decline) == 4, "kIsInvitation names them by number");

} // namespace

template <>
const Table& TableOf<AccountEntity>()
{
    static const Table table("Account", ShapeOf<AccountEntity>());
    return table;
}

template <>
const Table& TableOf<CalendarEntity>()
{
    // Unique as a pair: two accounts may hold the same provider id, but one account may not hold
    // it twice.
    static const Table table("Calendar", ShapeOf<CalendarEntity>(),
                             {{"AccountCalendarUnique", {"AccountID", "ProviderCalendarID"}, kUnique}});
    return table;
}

template <>
const Table& TableOf<AppointmentItemEntity>()
{
    // The last two indexes are partial and not unique. In the index of invitations the answer
    // comes before the end, so "RsvpStatus = 1 AND EndDateTime > ?" reads one unbroken stretch of
    // it.
    static const Table table("AppointmentItem", ShapeOf<AppointmentItemEntity>(),
                             {{"AppointmentItem_ProviderItemID", {"ProviderItemID"}},
                              {"AppointmentItem_CalendarID", {"CalendarID"}},
                              {"AppointmentItem_Pending", {"CalendarID", "AccountID"}, false, kHasPendingChange},
                              {"AppointmentItem_Invitations", {"RsvpStatus", "EndDateTime"}, false, kIsInvitation}},
                             Table::KeyKind::Given,
                             // It held every appointment, and was written all over.
                             {"AppointmentItem_Invites"});
    return table;
}

template <>
const Table& TableOf<ContactItemEntity>()
{
    static const Table table("ContactItem", ShapeOf<ContactItemEntity>(),
                             {{"ContactItem_ProviderItemID", {"ProviderItemID"}}});
    return table;
}

template <>
const Table& TableOf<SeriesCutEntity>()
{
    static const Table table("SeriesCut", ShapeOf<SeriesCutEntity>());
    return table;
}

template <>
const Table& TableOf<CIExpandedDataEntity>()
{
    // An item has a row for each occurrence, so its id may repeat, while the id of the occurrence
    // may not.
    static const Table table("CIExpanded_data", ShapeOf<CIExpandedDataEntity>(),
                             {{"CIExpanded_data_CalendarItemId", {"CalendarItemId"}},
                              {"CIExpanded_data_UniqueModelID", {"UniqueModelID"}, kUnique}},
                             Table::KeyKind::AutoNumbered);
    return table;
}

template <>
const Table& TableOf<CIExpandedSettingsEntity>()
{
    static const Table table("CIExpandedSettings", ShapeOf<CIExpandedSettingsEntity>());
    return table;
}

template <>
const Table& TableOf<TaskAccountEntity>()
{
    // The same provider id may occur again under another account type.
    static const Table table("TaskAccount", ShapeOf<TaskAccountEntity>(),
                             {{"AccountUnique", {"AccountType", "ProviderAccountID"}, kUnique}});
    return table;
}

template <>
const Table& TableOf<TaskListEntity>()
{
    static const Table table("TaskList", ShapeOf<TaskListEntity>(),
                             {{"TaskListUnique", {"AccountID", "ProviderTaskListID"}, kUnique}});
    return table;
}

template <>
const Table& TableOf<TaskItemEntity>()
{
    // Not unique, so the database accepts several tasks with one provider id.
    static const Table table("TaskItem", ShapeOf<TaskItemEntity>(),
                             {{"TaskItem_ProviderTaskItemID", {"ProviderTaskItemID"}}});
    return table;
}

StoreException SeveralRowsError(const Table& table, std::size_t count)
{
    // The error is returned, not thrown, so that a caller can add details of its own first.
    StoreException error(StoreFailure::Other, QString("More than one row of %1 matches.").arg(table.Name().c_str()));
    error.AddData("Count", QString::number(count));
    return error;
}

} // namespace Brevant
