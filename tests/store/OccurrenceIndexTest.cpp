/*
 * Checks the table of expanded occurrences and the index of UTC days that lets a view find them by
 * date. Items are inserted through the CIExpanded repository and read back through
 * ExpandedDataManager, which applies the filter, the settings and the search text. The data table
 * and the index must stay in step, so tests that insert twice or delete also count the index rows
 * directly. Where a rule depends on an item's calendar, account or task list, the test also stores
 * a source row with the same id as the item.
 */
#include "StoreFixture.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/ViewSettings.h"
#include "common/time/Clock.h"
#include "store/managers/ExpandedDataManager.h"
#include "store/sqlite/Connection.h"

#include <functional>

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Makes a new id on each call, so two items with the same subject are still two separate items.
ICalendarItem Item(const QString& subject, const char* start = "2023-08-19 10:00", const char* end = "2023-08-19 11:00")
{
    return {{.Subject = subject, .StartDateTime = At(start), .EndDateTime = At(end)},
            CalendarItemType::Appointment,
            UniqueModelID::New()};
}

// Owner is deduced apart from ICalendarItem because the field may be declared in a base of it. The
// type_identity_t keeps the value out of the deduction, so a string literal can be passed for a
// QString field.
template <class Field, class Owner>
ICalendarItem With(ICalendarItem item, Field Owner::*field, std::type_identity_t<Field> value)
{
    item.*field = value;
    return item;
}

struct OccurrenceIndexTest : StoreFixture
{
    void Insert(std::initializer_list<ICalendarItem> items)
    {
        for (const ICalendarItem& item : items)
            store.CIExpanded.Insert(item);
    }

    QStringList Shown(const char* from = "2023-08-19", const char* to = "2023-08-20", bool onTile = false) const
    {
        return Each(manager.QueryCalendarItems(At(from), At(to), filter, onTile), &ICalendarItem::Subject);
    }

    // Reads the index without the manager, in order of row id, so the spans line up with the order
    // of insertion.
    std::vector<QString> DaySpans() const
    {
        return store.DbConnection().Column<QString>(
            "SELECT StartDayUtc || '-' || EndDayUtc FROM CIExpanded_index ORDER BY CIExpandedId");
    }

    ViewSettings filter;
    ExpandedDataManager manager;
};

TEST_F(OccurrenceIndexTest, ItemsAreIndexedByTheUtcDaysThatTheyTouch)
{
    Insert({Item("morning"), Item("to UTC midnight", "2023-09-01 01:00", "2023-09-01 02:00"),
            Item("for ever", "2023-08-19", "9999-12-31 23:59"),
            Item("through the missing hour", "2024-03-31 02:30", "2024-03-31 03:00")});
    // The start is rounded down to a UTC day and the end up to the next UTC midnight. The morning
    // item ends at 09:00 UTC on the 19th and gets the 20th; the second item ends exactly at
    // midnight and gets no extra day. The endless item starts at 22:00 UTC on the day before, and
    // its end stays at 9999-12-31 because there is no later date to round up to.
    EXPECT_THAT(DaySpans(),
                ElementsAre("20230819-20230820", "20230831-20230901", "20230818-99991231", "20240331-20240401"));
}

TEST_F(OccurrenceIndexTest, ARangeShowsWhatOverlapsItInWhateverZoneTheDeviceIsNow)
{
    // The first two only touch the range and stay out. An item without length is shown at its
    // start, and so is "reversed", whose end lies before its start.
    Insert({Item("ends at start", "2023-08-30 23:00", "2023-08-31"), Item("starts at end", "2023-09-02", "2023-09-03"),
            Item("no length", "2023-08-31", "2023-08-31"), Item("reversed", "2023-09-01 23:59", "2023-01-01"),
            Item("around", "2020-01-01", "2030-01-01")});

    for (const char* zone : {"Europe/Berlin", "Pacific/Pago_Pago", "Pacific/Kiritimati"}) {
        // The items were indexed with the first zone's offset of two hours ahead of UTC. The
        // others are 11 hours behind and 14 ahead, so the range falls on other UTC days, yet the
        // same items must be shown.
        Clock::OverrideZone(Zone::Find(zone));
        EXPECT_THAT(Shown("2023-08-31", "2023-09-02"), UnorderedElementsAre("no length", "reversed", "around")) << zone;
    }
}

TEST_F(OccurrenceIndexTest, AnOccurrenceComesBackWholeAndIsIndexedOnce)
{
    ICalendarItem item = Item("Stand-up");
    item.UniqueModelID.InstanceID = At("2023-08-18 10:00");
    item.Location = "Hall";
    item.ReminderMinutesBeforeStart = 0;
    item.RsvpStatus = RsvpType::Accept;
    item.CategoryID = 104;
    item.IsAllDay = true;

    EXPECT_TRUE(store.CIExpanded.InsertIfNotExists(item));
    // A second insert is skipped and reported as false, while the plain Insert below fails on the
    // same id.
    EXPECT_FALSE(store.CIExpanded.InsertIfNotExists(item));
    EXPECT_THAT([&] { store.CIExpanded.Insert(item); }, FailsWith(StoreFailure::Constraint));

    EXPECT_THAT(manager.QueryCalendarItems(At("2023-08-19"), At("2023-08-20"), filter, false), ElementsAre(item));
    EXPECT_EQ(manager.GetCalendarItemFromExpanded(item.UniqueModelID), item);
    // The series id lacks the date of the occurrence and so names a different entry, which was
    // never stored.
    EXPECT_FALSE(manager.GetCalendarItemFromExpanded(item.UniqueModelID.GetSeriesId()));
    // Neither refused insert may leave an entry behind in the index.
    EXPECT_EQ(DaySpans().size(), 1u);
}

TEST_F(OccurrenceIndexTest, ViewsLeaveOutFilteredCategoriesAndUnwantedInvitations)
{
    Insert({With(Item("tentative"), &ICalendarItem::RsvpStatus, RsvpType::Tentative),
            With(Item("unanswered"), &ICalendarItem::RsvpStatus, RsvpType::NotReplied),
            With(Item("declined"), &ICalendarItem::RsvpStatus, RsvpType::Decline),
            With(Item("task"), &ICalendarItem::CategoryID, -3)});
    EXPECT_THAT(Shown(), UnorderedElementsAre("tentative", "task"));

    // The setting brings back the unanswered invitation but not the declined one, which stays out
    // in both cases.
    ApplicationSettings::Instance().ShowUnansweredInvites.Set(true);
    filter.SetState(-3, false);
    EXPECT_THAT(Shown(), UnorderedElementsAre("tentative", "unanswered"));
    // The categories come from the stored rows and not from the filter, so -3 is listed although
    // it was just switched off.
    EXPECT_THAT(manager.GetUsedCategories(), UnorderedElementsAre(0, -3));
}

TEST_F(OccurrenceIndexTest, TheTileLeavesOutItsHiddenCalendarsAndBirthdaysGetTheirEmoji)
{
    const ICalendarItem secret = Item("secret");
    const CalendarEntity hidden{.CalendarID = NewId(), .HideOnLiveTile = true};
    store.Calendars.Insert(hidden);
    // The item carries no calendar itself. The tile can tell that it is hidden only through the
    // appointment with the same id and that appointment's calendar.
    store.AppointmentItems.Insert({.AppointmentItemID = secret.UniqueModelID.ID, .CalendarID = hidden.CalendarID});
    Insert({secret, With(Item("Anna"), &ICalendarItem::CalendarItemType, CalendarItemType::Birthday)});

    EXPECT_THAT(Shown("2023-08-19", "2023-08-20", true), ElementsAre("🎂 Anna"));
    ApplicationSettings::Instance().EnableEmojis.Set(false);
    // The calendar is hidden on the tile only, so the ordinary view shows its item.
    EXPECT_THAT(Shown(), UnorderedElementsAre("secret", "Anna"));
}

TEST_F(OccurrenceIndexTest, EachDeleteTakesItsOwnRowsFromBothTables)
{
    const QUuid account = NewId();
    const QUuid group = NewId();
    // All three have the item type Appointment, so a delete can tell them apart only by the table
    // that holds their id. Account and group are shared on purpose below: a delete that looks in
    // the wrong table takes the wrong item.
    const ICalendarItem appointment = Item("appointment"), contact = Item("contact"), task = Item("task");
    store.AppointmentItems.Insert({appointment.UniqueModelID.ID, account, group});
    store.ContactItems.Insert({contact.UniqueModelID.ID, account});
    store.TaskItems.Insert({task.UniqueModelID.ID, account, group});

    using Index = CIExpandedRepository;
    // Each case names the method, the id to pass and the subject that must disappear.
    const std::tuple<std::function<void(Index&, const QUuid&)>, QUuid, QString> cases[] = {
        {&Index::DeleteForCalendarItem, contact.UniqueModelID.ID, "contact"},
        {&Index::DeleteForCalendar, group, "appointment"},
        {&Index::DeleteAppointmentsForAccount, account, "appointment"},
        {&Index::DeleteContactsForAccount, account, "contact"},
        {&Index::DeleteTasksForAccount, account, "task"},
        {&Index::DeleteForTaskList, group, "task"},
    };
    for (const auto& [remove, id, gone] : cases) {
        store.CIExpanded.DeleteAll();
        Insert({appointment, contact, task});
        // An unknown id must remove nothing; otherwise fewer than two items would be left.
        remove(store.CIExpanded, NewId());
        remove(store.CIExpanded, id);

        const QStringList left = Each(store.CIExpanded.GetAll(), &CIExpandedDataEntity::Subject);
        EXPECT_THAT(left, testing::AllOf(testing::SizeIs(2), testing::Not(testing::Contains(gone))));
        // Shown finds its items by way of the index and GetAll was read from the data, so equal
        // results mean that the two agree.
        EXPECT_THAT(Shown(), testing::UnorderedElementsAreArray(left));
        EXPECT_EQ(DaySpans().size(), 2u);
    }
}

TEST_F(OccurrenceIndexTest, SearchListsTheNearestMatchesFirst)
{
    // "running" matches only through its location. It has started but not ended, so both
    // directions find it, and first.
    Insert({Item("far lunch", "2023-12-01", "2023-12-02"), Item("old lunch", "2023-01-01", "2023-01-02"),
            With(Item("running", "2023-08-19 11:00", "2023-08-19 13:00"), &ICalendarItem::Location, "Lunch room"),
            With(Item("filtered lunch"), &ICalendarItem::CategoryID, 7), Item("it's dinner")});
    filter.SetState(7, false);
    const auto search = [&](const char* text, bool future, int limit) {
        return Each(manager.SearchCalendarItems(text, filter, future, limit), &ICalendarItem::Subject);
    };

    EXPECT_THAT(search("LUNCH", true, 9), ElementsAre("running", "far lunch"));
    EXPECT_THAT(search("lunch", false, 9), ElementsAre("running", "old lunch"));
    EXPECT_THAT(search("lunch", true, 1), ElementsAre("running"));
    EXPECT_THAT(search("it's", false, 9), ElementsAre("it's dinner"));
    // The text is searched for as it stands. If it became part of the SQL, the condition would
    // match every row.
    EXPECT_THAT(search("' OR 1=1 --", false, 9), IsEmpty());
}

TEST_F(OccurrenceIndexTest, SuggestionsAreTheUsersOwnRecentTextsByFrequency)
{
    // "Gym B" occurs twice and therefore comes before "Gym A". The item of a year ago, the
    // accepted invitation and the task must not be suggested.
    Insert({With(Item("Gym A"), &ICalendarItem::Location, "Gym street"), Item("Gym B"), Item("Gym B"),
            Item("Gym of old", "2022-08-01", "2022-08-02"),
            With(Item("Gym invitation"), &ICalendarItem::RsvpStatus, RsvpType::Accept),
            With(Item("Gym task"), &ICalendarItem::CalendarItemType, CalendarItemType::Task)});

    EXPECT_THAT(manager.GetSubjectSuggestions("gym", 9), ElementsAre("Gym B", "Gym A"));
    EXPECT_THAT(manager.GetSubjectSuggestions("gym", 1), ElementsAre("Gym B"));
    EXPECT_THAT(manager.GetLocationSuggestions("gym", 9), ElementsAre("Gym street"));
}

TEST_F(OccurrenceIndexTest, TheProposedWindowEndMovesInStepsOfMoreThanAMonth)
{
    EXPECT_EQ(manager.GetNewEndDateTime(), At("2025-09-19"));
    // The end goes from 2025-07-19 to 2025-09-19 because it lags two months behind. At 2025-09-04
    // it is only 15 days short and stays, and an end that is already later is not pulled back.
    for (const auto& [end, proposed] :
         {std::pair{"2025-07-19", "2025-09-19"}, {"2025-09-04", "2025-09-04"}, {"2026-02-19", "2026-02-19"}}) {
        manager.UpdateEndDateTime(At(end));
        EXPECT_EQ(manager.GetNewEndDateTime(), At(proposed));
    }
    // Start and end fall on the same date, so the window is empty after a reset.
    store.CIExpandedSettings.Reset(12);
    EXPECT_EQ(manager.GetCurrentRange(), (IExpansionRange{At("2022-08-19"), At("2022-08-19")}));
}

} // namespace
} // namespace Brevant
