#include "ModelFixture.h"
#include "store/Transaction.h"

namespace Brevant {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Return;
using testing::StrEq;
using testing::ThrowsMessage;

UpdateRange RangeOf(const IAppointmentFields& fields)
{
    UpdateRange range;
    range.AddAppointment(fields);
    return range;
}

/// The second account holds `stored`.
struct ModelEditsTest : ModelFixture
{
    ModelEditsTest()
    {
        stored.UniqueModelID = id;
        stored.Calendar = second->Calendar;
        stored.StartDateTime = At("2024-05-01 10:00");
        stored.EndDateTime = At("2024-05-01 11:00");
        UnitOfWork("Test").AppointmentItems.Insert({.AppointmentItemID = id.ID, .AccountID = second->Id});
        ON_CALL(*second, GetAppointmentByModelId).WillByDefault(Return(stored));
    }

    UniqueModelID id = UniqueModelID::New();
    IAppointment stored;
};

TEST_F(ModelEditsTest, AnAccountIsConnectedOnlyOnce)
{
    const Account twin = NewAccount();
    twin->User = first->User;
    EXPECT_THAT([&] { model.AddNewAccount(twin); }, ThrowsMessage<Exception>(testing::HasSubstr("already")));
    EXPECT_EQ(twin->Inits, 0);

    twin->Type = AccountType::Exchange;
    model.AddNewAccount(twin);
    EXPECT_EQ(twin->Inits, 1);
    EXPECT_THAT(model.Accounts(), ElementsAre(first, second, third, twin));
}

TEST_F(ModelEditsTest, AnAppointmentBeyondTheWindowWidensIt)
{
    ON_CALL(*second, AddAppointment).WillByDefault(Return(RangeOf(stored)));
    UniqueModelID newId;
    model.AddAppointment(second->Calendar, stored, newId);
    EXPECT_EQ(WindowEnd(), At("2026-04-15"));

    IAppointmentFields distant = stored;
    distant.EndDateTime = At("2027-03-03 11:00");
    EXPECT_CALL(*first, UpdateExpandedData(At("2026-04-15"), At("2027-03-04")));
    EXPECT_EQ(model.AddAppointment(second->Calendar, distant, newId), RangeOf(stored));
    EXPECT_EQ(WindowEnd(), At("2027-03-04"));
    EXPECT_THAT(events, ElementsAre("range", "all"));
}

TEST_F(ModelEditsTest, ItsOwnCalendarReadAgainIsNoMove)
{
    ICalendar renamed = second->Calendar;
    renamed.Name = "Renamed meanwhile";
    EXPECT_CALL(*second, UpdateAppointment(id, _)).WillOnce(Return(RangeOf(stored)));
    EXPECT_CALL(*second, DeleteAppointment).Times(0);

    model.UpdateAppointment(id, stored, renamed);

    EXPECT_THAT(events, ElementsAre("range"));
}

TEST_F(ModelEditsTest, AMoveDeletesOnlyAfterItHasAdded)
{
    const testing::InSequence inOrder;
    EXPECT_CALL(*third, AddAppointment).WillOnce(testing::Throw(ArgumentException("read only")));
    EXPECT_CALL(*first, AddAppointment).WillOnce(Return(UpdateRange()));
    EXPECT_CALL(*second, DeleteAppointment(id)).WillOnce(Return(RangeOf(stored)));

    EXPECT_THAT([&] { model.UpdateAppointment(id, stored, ICalendar{QUuid::createUuid()}); },
                ThrowsMessage<ArgumentException>(StrEq("Calendar unknown")));
    EXPECT_THROW(model.UpdateAppointment(id, stored, third->Calendar), ArgumentException);
    EXPECT_THAT(events, IsEmpty());

    EXPECT_EQ(model.UpdateAppointment(id, stored, first->Calendar), RangeOf(stored));
    EXPECT_THAT(events, ElementsAre("nothing", "range", "range"));
}

TEST_F(ModelEditsTest, EndingASeriesSavesTheShortenedSeries)
{
    IAppointmentFields shortened = stored;
    shortened.RecurrenceInfo = RecurrenceInfo(RecurrencePatternDaily(1, {{.ByDate = At("2024-05-04 23:59")}}));
    EXPECT_CALL(*second, EndSeriesAppointment(id, At("2024-05-05 10:00"))).WillOnce(Return(shortened));
    EXPECT_CALL(*second, UpdateAppointment(id, shortened));

    model.EndSeries({id.ID, At("2024-05-05 10:00")});
    EXPECT_THROW(model.EndSeries(id), ArgumentException);
}

TEST_F(ModelEditsTest, AnUnknownAppointmentCannotBeChanged)
{
    const UniqueModelID unknown = UniqueModelID::New();
    const auto refused = ThrowsMessage<ArgumentException>(StrEq("Appointment unknown by modelId"));
    EXPECT_THAT([&] { model.UpdateAppointment(unknown, stored); }, refused);
    EXPECT_THAT([&] { model.DeleteAppointment(unknown); }, refused);
    EXPECT_THAT([&] { model.SetAppointmentStatus(unknown, RsvpType::Accept); }, refused);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ModelEditsTest, AnItemComesFromItsAccountOrElseFromTheIndex)
{
    ICalendarItem task = stored.ToCalendarItem();
    task.UniqueModelID = UniqueModelID::New();
    task.CalendarItemType = CalendarItemType::Task;
    UnitOfWork("Test").CIExpanded.Insert(task);
    ON_CALL(*second, GetCalendarItem(id)).WillByDefault(Return(stored));

    EXPECT_EQ(model.GetAppointment(id), stored);
    EXPECT_EQ(model.GetCalendarItem(task.UniqueModelID), CalendarItemDetails(task));
    EXPECT_EQ(model.GetAppointment(task.UniqueModelID), std::nullopt);
    EXPECT_EQ(model.GetCalendarItem(UniqueModelID::New()), std::nullopt);
}

TEST_F(ModelEditsTest, SettingsReachTheirAccountAndAnnounceWhatTheyChange)
{
    const QUuid calendar = second->Calendar.CalendarID;
    EXPECT_CALL(*second, SetCalendarHideOnLiveTile(calendar, true));
    EXPECT_CALL(*second, SetCalendarCategoryID(calendar, 7));
    EXPECT_CALL(*second, SetCalendarDisplay(calendar, false));
    EXPECT_CALL(*third, SetSyncBirthdays(false));

    model.SetCalendarDisplay(QUuid::createUuid(), true);
    model.SetCalendarHideOnLiveTile(calendar, true);
    EXPECT_THAT(events, IsEmpty());
    model.SetCalendarCategoryID(calendar, 7);
    model.SetCalendarDisplay(calendar, false);
    model.SetSyncBirthdays(third->Id, false);
    EXPECT_THAT(events, ElementsAre("colours", "all", "all", "all"));
}

TEST_F(ModelEditsTest, TheWindowsStartOnlyMovesBack)
{
    model.UpdateExpandedStartDateTime(At("2022-01-01"));
    model.UpdateExpandedStartDateTime(At("2023-01-01"));
    EXPECT_EQ(model.GetExpandedRange(), (IExpansionRange{At("2022-01-01"), At("2026-04-15")}));
}

TEST_F(ModelEditsTest, ContactsComeFromThePreferredAccountFirstUpToTheLimit)
{
    const MeetingPerson a{"a"}, b{"b"}, c{"c"}, d{"d"};
    EXPECT_CALL(*second, SearchMeetingContacts).WillOnce(Return(std::vector{a, b}));
    EXPECT_CALL(*first, SearchMeetingContacts).WillOnce(Return(std::vector{c, d}));
    EXPECT_CALL(*third, SearchMeetingContacts).Times(0);

    EXPECT_THAT(model.SearchMeetingContacts(second->Calendar.CalendarID, "x", 3), ElementsAre(a, b, c));
    EXPECT_THAT(model.SearchMeetingContacts(QUuid::createUuid(), "x", 3), IsEmpty());
}

} // namespace
} // namespace Brevant
