/*
 * Checks how contacts with a date of birth become birthdays in the calendar. One test expands a
 * contact directly; the others give contacts to the service, run a sync and read back what the
 * account stored. The switch and the reminder setting act on contacts that are stored already, so
 * those tests sync first.
 */
#include "accounts/calendar/AccountFixture.h"
#include "accounts/calendar/CachedContact.h"
#include "common/settings/ApplicationSettings.h"

namespace Brevant {
namespace {

using BirthdaysTest = AccountFixture;

IContact Anna(std::optional<int> year, int month, int day)
{
    return {.DisplayName = "Anna",
            .HasBirthDate = true,
            .BirthDateMonth = month,
            .BirthDateDay = day,
            .BirthDateYear = year};
}

TEST_F(BirthdaysTest, ADateOfBirthGivesOneBirthdayAYear)
{
    // Born on 29 February 1988, Anna has her birthday on 28 February in 2023 (2023 - 1988 = 35)
    // and on the 29th in 2024. A missing year and year 0 both leave out the age. Impossible dates
    // give no birthday, but of these only 31 April is reported.
    const struct
    {
        IContact Contact;
        QStringList Birthdays;
        size_t Reports = 0;
    } cases[] = {
        {Anna(1988, 2, 29), {"2023-02-28 Anna (35)", "2024-02-29 Anna (36)"}},
        {Anna({}, 1, 1), {"2023-01-01 Anna", "2024-01-01 Anna"}},
        {Anna(0, 12, 31), {"2023-12-31 Anna", "2024-12-31 Anna"}},
        {Anna(2024, 6, 1), {"2024-06-01 Anna (0)"}},
        {Anna(1987, 2, 29), {}},
        {Anna(1849, 6, 1), {}},
        {Anna(1988, 0, 1), {}},
        {Anna(1988, 4, 31), {}, 1},
    };
    for (const auto& test : cases) {
        QStringList lines;
        // The start is inclusive and the end exclusive: a birthday on 1 January appears for 2023
        // and 2024, not for 2025.
        for (const Birthday& birthday :
             CachedContact{test.Contact}.ExpandBirthdays(At("2023-01-01"), At("2025-01-01"), {}, {}))
            lines += birthday.StartDateTime.ToString("yyyy-MM-dd ") + birthday.Subject;
        EXPECT_EQ(lines, test.Birthdays);
        // Nothing clears the reports between cases, so the one case that expects a report stands
        // last.
        EXPECT_EQ(Home.ErrorReports().size(), test.Reports);
    }
}

TEST_F(BirthdaysTest, TheStoredOnesTakeANewReminderWhenRewritten)
{
    Service->Contacts = {{Anna(1988, 2, 29), "anna"}};
    Sync();
    ASSERT_EQ(Items().at(0).ReminderMinutesBeforeStart, 360);

    auto& settings = ApplicationSettings::Instance();
    settings.SetReminders({15, 720, std::nullopt});
    Account->RewriteBirthdays();
    EXPECT_EQ(Items().at(0).ReminderMinutesBeforeStart, std::nullopt);
    EXPECT_THAT(Shown(), ElementsAre("02-29 00:00 🎂 Anna (36)"));
}

TEST_F(BirthdaysTest, TheyFollowTheContactsAndTheSwitch)
{
    Service->Contacts = {{Anna(1988, 2, 29), "anna"}};
    Sync();
    ASSERT_THAT(Shown(), ElementsAre("02-29 00:00 🎂 Anna (36)"));
    const UniqueModelID id = Items().front().UniqueModelID;
    const auto birthday = std::get<Birthday>(Account->GetCalendarItem(id).value());
    EXPECT_EQ(birthday.NewAge, 36);
    EXPECT_EQ(birthday.ReminderMinutesBeforeStart, 360);
    // Only a single year's birthday can be fetched; the id of its series yields nothing.
    EXPECT_FALSE(Account->GetCalendarItem(id.GetSeriesId()));

    Account->SetSyncBirthdays(false);
    Service->Contacts = {{Anna(1988, 5, 1), "anna"}};
    // This run removes the birthday, yet still stores the contact's new date. That is why
    // switching back on shows 1 May without another sync.
    const UpdateRange range = Sync().UpdateRange;
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_TRUE(range.IsUpdated(At("2030-02-01"), At("2030-02-02")));
    EXPECT_TRUE(range.IsUpdated(At("2030-05-01"), At("2030-05-02")));

    Account->SetSyncBirthdays(true);
    EXPECT_THAT(Shown(), ElementsAre("05-01 00:00 🎂 Anna (36)"));

    Service->Contacts.clear();
    EXPECT_EQ(Sync().Deleted, 1);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(BirthdaysTest, InviteesAreFoundAmongTheContactsWithAnAddress)
{
    Service->Contacts = {{{.DisplayName = "Anna", .EmailAddress = "a@example.org"}, "1"},
                         {{.DisplayName = "Hanna"}, "2"}};
    Sync();
    // "nn" occurs in both names, but Hanna has no address to invite.
    EXPECT_THAT(Account->SearchMeetingContacts({}, "nn", 5), ElementsAre(MeetingPerson{"Anna", "a@example.org"}));
    Account->DeleteContactsForAccount();
    EXPECT_THAT(Account->SearchMeetingContacts({}, "nn", 5), IsEmpty());
}

} // namespace
} // namespace Brevant
