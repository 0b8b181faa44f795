#include "accounts/calendar/AccountFixture.h"

#include <QRandomGenerator>

namespace Brevant {
namespace {

using AppointmentSenderTest = AccountFixture;

TEST_F(AppointmentSenderTest, OfflineEditsGoOutOnceInTheirLatestForm)
{
    const UniqueModelID changed = Receive({Appointment("Changed", "2024-03-18 09:00")});
    const UniqueModelID deleted = Receive({Appointment("Deleted", "2024-03-18 10:00")});
    Rename(changed, "Changed once");
    Rename(changed, "Changed twice");
    Account->DeleteAppointment(deleted);
    Rename(Add(Appointment("Draft", "2024-03-18 11:00")), "Added");
    Account->DeleteAppointment(Add(Appointment("Never sent", "2024-03-18 12:00")));
    Account = Reload();

    EXPECT_THAT(Sent(), ElementsAre("update Changed twice", "delete Deleted", "add Added"));
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(Shown(), ElementsAre("03-18 09:00 Changed twice", "03-18 11:00 Added"));
    EXPECT_EQ(UnitOfWork("Test").AppointmentItems.GetAll().size(), 2u);
}

TEST_F(AppointmentSenderTest, AnEditDuringTheRequestIsKept)
{
    const auto add = [&] { return Add(Appointment("First", "2024-03-18 09:00")); };
    const auto known = [&] { return Receive({Appointment("First", "2024-03-18 09:00")}); };
    const auto update = [&](const UniqueModelID& id) {
        Account->UpdateAppointment(id, Appointment("Second", "2024-03-18 09:00"));
    };
    const auto remove = [&](const UniqueModelID& id) { Account->DeleteAppointment(id); };
    const auto rename = [&](const UniqueModelID& id) { Rename(id, "Renamed"); };
    using Edit = std::function<void(const UniqueModelID&)>;
    const struct
    {
        const char* Request;
        std::function<UniqueModelID()> Make;
        Edit Before;
        Edit During;
        const char* NextRequest;
        QStringList Outcome;
    } cases[] = {
        {"add", add, {}, update, "update Second", {"Second"}},
        {"add", add, {}, remove, "delete First", {}},
        {"update", known, rename, update, "update Second", {"Second"}},
        {"update", known, rename, remove, "delete Renamed", {}},
        {"delete", known, remove, update, "add Second", {"Second"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(QString("%1, then %2").arg(test.Request, test.NextRequest).toStdString());
        const UniqueModelID id = test.Make();
        if (test.Before)
            test.Before(id);
        Requests.After(test.Request, [&] { test.During(id); });
        Sync();
        EXPECT_EQ(Shown().replaceInStrings("03-18 09:00 ", ""), test.Outcome);

        EXPECT_THAT(Sent(), ElementsAre(test.NextRequest));
        EXPECT_EQ(Service->Subjects(), test.Outcome);
        EXPECT_EQ(Shown().replaceInStrings("03-18 09:00 ", ""), test.Outcome);

        if (!test.Outcome.isEmpty())
            Account->DeleteAppointment(id);
        Sync();
    }
}

TEST_F(AppointmentSenderTest, AChangeIsReadWhenItsTurnComes)
{
    Add(Appointment("First", "2024-03-18 09:00"));
    const UniqueModelID second = Add(Appointment("Second", "2024-03-18 10:00"));
    const UniqueModelID third = Add(Appointment("Third", "2024-03-18 11:00"));
    Requests.Before("add First", [&] {
        Account->DeleteAppointment(second);
        Rename(third, "Last");
    });
    EXPECT_THAT(Sent(), ElementsAre("add First", "add Last"));
}

TEST_F(AppointmentSenderTest, AFailedOccurrenceStaysPendingWithThoseAfterIt)
{
    const UniqueModelID id = Receive({ThreeDays()});
    Rename(Occurrence(id, "2024-03-18 09:00"), "Monday");
    Account->DeleteAppointment(Occurrence(id, "2024-03-19 09:00"));
    Rename(Occurrence(id, "2024-03-20 09:00"), "Wednesday");
    Add(Appointment("Next", "2024-03-21 09:00"));
    const QStringList shown = Shown();
    Requests.Fail("delete occurrence");

    const AccountSyncResult result = Sync();

    EXPECT_THAT(Requests.TakeWrites(),
                ElementsAre("update occurrence 2024-03-18", "delete occurrence 2024-03-19", "add Next"));
    ASSERT_THAT(ErrorsOf(result), ElementsAre("The service is down."));
    EXPECT_EQ(result.AllErrors()[0].SyncResultName, "SendCalendar Home");
    EXPECT_THAT(result.AllErrors()[0].Details.toStdString(), testing::HasSubstr("AppointmentData: <?xml"));
    EXPECT_EQ(Shown(), shown);
    EXPECT_THAT(Sent(), ElementsAre("delete occurrence 2024-03-19", "update occurrence 2024-03-20"));
    EXPECT_EQ(Shown(), shown);
}

TEST_F(AppointmentSenderTest, AnOccurrenceEditedDuringItsRequestIsSentAgain)
{
    const UniqueModelID monday = Occurrence(Add(ThreeDays()), "2024-03-18 09:00");
    Rename(monday, "Once");
    Requests.After("update occurrence", [&] { Rename(monday, "Twice"); });

    EXPECT_THAT(Sent(), ElementsAre("add Class", "update occurrence 2024-03-18"));
    EXPECT_THAT(Sent(), ElementsAre("update occurrence 2024-03-18"));
    EXPECT_EQ(Service->Resources().at(0).Occurrences.at(0).Subject, "Twice");
}

TEST_F(AppointmentSenderTest, DeletingASeriesDropsItsOccurrenceEdits)
{
    const UniqueModelID id = Receive({ThreeDays()});
    Rename(Occurrence(id, "2024-03-18 09:00"), "Monday");
    Account->DeleteAppointment(id);

    EXPECT_THAT(Sent(), ElementsAre("delete Class"));
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(AppointmentSenderTest, WhatTheServiceAcceptedBeforeACancellationIsNotSentAgain)
{
    Account->DeleteAppointment(Receive({Appointment("Old", "2024-03-18 09:00")}));
    Add(Appointment("New", "2024-03-18 10:00"));
    Requests.After("delete", [&] { Cancel.request_stop(); });

    EXPECT_EQ(Sync().AccountSyncResultCode, AccountSyncResultCode::Cancelled);
    EXPECT_THAT(Requests.TakeWrites(), ElementsAre("delete Old"));
    Cancel = {};
    EXPECT_THAT(Sent(), ElementsAre("add New"));
}

TEST_F(AppointmentSenderTest, AnAddWhoseAnswerWasLostEndsAsOneAppointment)
{
    const UniqueModelID id = Add(Appointment("Lunch", "2024-03-18 12:00"));
    Requests.After("add", [] { throw Exception("Connection lost"); });
    Sync();
    const std::vector<ICalendarItem> twins = Items();
    ASSERT_EQ(twins.size(), 2u);
    Rename(twins[twins[0].UniqueModelID == id].UniqueModelID, "Long lunch");

    Sent();
    Sent();

    EXPECT_THAT(Shown(), ElementsAre("03-18 12:00 Long lunch"));
    EXPECT_THAT(Service->Subjects(), ElementsAre("Long lunch"));
}

TEST_F(AppointmentSenderTest, NoEditIsLostWhileAnotherThreadSynchronises)
{
    std::map<QUuid, QString> expected;
    {
        const std::jthread synchroniser([&](std::stop_token stop) {
            while (!stop.stop_requested())
                EXPECT_THAT(ErrorsOf(Account->Sync(stop, SyncParam(SyncReason::UserAction))), IsEmpty());
        });
        QRandomGenerator random(3);
        for (int step = 0; step < 300; ++step) {
            const IAppointmentFields fields = Appointment(QString::number(step), "2024-03-18 09:00");
            const int choice = random.bounded(4);
            if (choice == 0 || expected.empty()) {
                expected[Add(fields).ID] = fields.Subject;
                continue;
            }
            const auto victim = std::next(expected.begin(), random.bounded(int(expected.size())));
            if (choice == 1) {
                Account->DeleteAppointment({victim->first});
                expected.erase(victim);
            } else {
                Account->UpdateAppointment({victim->first}, fields);
                victim->second = fields.Subject;
            }
        }
    }
    Sent();

    QStringList subjects;
    for (const auto& [id, subject] : expected)
        subjects += subject;
    subjects.sort();
    EXPECT_EQ(Service->Subjects(), subjects);
    EXPECT_EQ(Shown().replaceInStrings("03-18 09:00 ", ""), subjects);
}

} // namespace
} // namespace Brevant
