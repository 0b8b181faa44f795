/*
 * Checks three small value types that the model passes around: the identifier of an appointment or
 * occurrence, the range of time touched by a change, and the tree of sync results. Identifiers are
 * turned into text and back, ranges are asked about periods on either side of their edges, and
 * results are nested to see what reaches the root. No database or account is involved.
 */
#include "common/errors/Exception.h"
#include "model/items/CalendarItemDetails.h"
#include "model/sync/SyncResult.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

const QString kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(UniqueModelIDTest, AnOccurrenceIsNamedByItsInstantInUtc)
{
    const ScopedClock clock("Europe/Berlin");
    // Berlin is one hour ahead of UTC in early March, so 09:30 is written as 08:30Z.
    const UniqueModelID occurrence{QUuid(kGuid), At("2024-03-05 09:30")};

    EXPECT_EQ(occurrence.ToString(), kGuid + "|2024-03-05T08:30:00Z");
    EXPECT_EQ(occurrence.GetSeriesId().ToString(), kGuid);
    // Anything after a second bar is dropped. The line below shows that braces and capital letters
    // are accepted too, though ToString writes neither.
    EXPECT_EQ(UniqueModelID::Parse(kGuid + "|2024-03-05T08:30:00Z|ignored"), occurrence);
    EXPECT_EQ(UniqueModelID::Parse('{' + kGuid.toUpper() + '}'), occurrence.GetSeriesId());

    // Berlin's clocks show 02:30 twice on this night.
    for (const QString& text : {QString(kGuid + "|2024-10-27T00:30:00Z"), QString(kGuid + "|2024-10-27T01:30:00Z")})
        EXPECT_EQ(UniqueModelID::Parse(text).ToString(), text);
}

TEST(UniqueModelIDTest, RefusesAnyOtherText)
{
    for (const QString& text : QStringList{"", "|", "nonsense", kGuid + "0", kGuid + "|", kGuid + "|tomorrow"})
        EXPECT_THROW(UniqueModelID::Parse(text), FormatException) << text.toStdString();
}

// Builds the range left by one appointment. The type matters: a series leaves its end open, while
// a single appointment touches just its own time.
UpdateRange RangeOf(const char* start, const char* end, RecurrenceType type = RecurrenceType::None)
{
    IAppointmentFields appointment;
    appointment.StartDateTime = At(start);
    appointment.EndDateTime = At(end);
    appointment.RecurrenceType = type;
    UpdateRange range;
    range.AddAppointment(appointment);
    return range;
}

TEST(UpdateRangeTest, TouchesOnlyThePeriodsThatOverlapAChange)
{
    // Ends are exclusive: a meeting until 11:00 touches a period from 10:59 but not one from
    // 11:00. An appointment without length counts for the period that starts at its instant, not
    // for the one that ends there.
    const UpdateRange meeting = RangeOf("2024-05-01 10:00", "2024-05-01 11:00");
    const UpdateRange instant = RangeOf("2024-05-01", "2024-05-01");
    const UpdateRange series = RangeOf("2024-05-01 10:00", "2024-05-01 11:00", RecurrenceType::Series);
    UpdateRange march;
    // A birthday is kept as a month that returns each year. A period from April 2030 to 2 March
    // 2031 therefore touches it, and one that stops on 28 February does not.
    march.AddContactBirthday({.HasBirthDate = true, .BirthDateMonth = 3});
    UpdateRange merged = meeting;
    merged.Merge(march);

    const struct
    {
        UpdateRange Range;
        const char *From, *To;
        bool Updated;
    } cases[] = {
        {{}, "1900-01-01", "2100-01-01", false},
        {UpdateRange::All(), "1900-01-01", "1900-01-02", true},
        {meeting, "2024-05-01 10:59", "2024-05-01 12:00", true},
        {meeting, "2024-05-01 11:00", "2024-05-01 12:00", false},
        {instant, "2024-05-01", "2024-05-02", true},
        {instant, "2024-04-30", "2024-05-01", false},
        {series, "2090-01-01", "2090-01-02", true},
        {series, "2024-04-01", "2024-05-01", false},
        {march, "2030-04-01", "2031-03-02", true},
        {march, "2030-04-01", "2031-02-28", false},
        {merged, "1999-03-31", "1999-04-01", true},
        {merged, "2024-05-02", "2024-06-01", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Range.IsUpdated(At(c.From), At(c.To)), c.Updated) << "case " << &c - cases;
    // IsNone looks past birthday months, although IsUpdated answers true for them. The merged
    // range is not none because of the meeting.
    EXPECT_TRUE(march.IsNone());
    EXPECT_FALSE(merged.IsNone());
}

TEST(SyncResultTest, CountsRangesAndErrorsTravelUpTheTree)
{
    // The error sits two levels below the account. Each result is filled before it is handed to
    // its parent, which adds up counts and ranges at that moment.
    SyncResult item("item");
    item.Deleted = 1;
    item.UpdateRange = UpdateRange::All();
    item.AddError(ArgumentException("deep"));
    SyncResult calendar("calendar");
    calendar.Added = 2;
    calendar.AddSubResult(item);
    AccountSyncResult account("account");
    // A child without errors leaves the account's code at Succes; the calendar added next turns it
    // into Errors.
    account.AddSubResult(SyncResult("clean"));
    EXPECT_EQ(account.AccountSyncResultCode, AccountSyncResultCode::Succes);
    account.AddSubResult(calendar);
    EXPECT_EQ(account.AccountSyncResultCode, AccountSyncResultCode::Errors);
    account.AddError("own", "");
    AllSyncResults all;
    all.AddAccountSyncResult(account);
    all.AddAccountSyncResult(AccountSyncResult("fine"));

    EXPECT_EQ(all.AllSyncResultCode, AllSyncResultCode::AccountErrors);
    EXPECT_EQ(std::tie(all.Added, all.Updated, all.Deleted), std::tuple(2, 0, 1));
    EXPECT_EQ(all.UpdateRange, UpdateRange::All());
    // An account's own errors are listed before those of its children, even though "own" was added
    // last. A nested error keeps the name of the result where it arose.
    EXPECT_THAT(all.AllErrors(), testing::ElementsAre(testing::FieldsAre("account", "own", ""),
                                                      testing::FieldsAre("item", "deep", "ArgumentException: deep")));
}

} // namespace
} // namespace Brevant
