#include "CalDavFixture.h"

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

template <class Server>
using BothWays = CalDavFixture<Server>;
using Servers = testing::Types<Radicale, Xandikos>;
TYPED_TEST_SUITE(BothWays, Servers);

TYPED_TEST(BothWays, ReceivesAdditionsChangesAndDeletions)
{
    this->Put("a", "DTSTART:20240305T090000Z\nSUMMARY:Dentist");
    this->Put("b%20c", "DTSTART;VALUE=DATE:20240306\nSUMMARY:Holiday");
    this->Put("d", "DTSTART;TZID=America/New_York:20240307T090000\nSUMMARY:Call");
    this->Connect();
    EXPECT_THAT(this->March(),
                ElementsAre("2024-03-05 10:00 Dentist", "2024-03-06 00:00 Holiday", "2024-03-07 15:00 Call"));
    EXPECT_EQ(CountsOf(this->device.Sync()), "0,0,0");

    this->Put("a", "DTSTART:20240305T100000Z\nSUMMARY:Later");
    this->server.Delete(this->PathOf("b%20c"));
    this->Put("d", "DTSTART:20240307T140000Z\nSTATUS:CANCELLED");
    EXPECT_EQ(CountsOf(this->device.Sync()), "0,1,2");
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 11:00 Later"));
}

TYPED_TEST(BothWays, SendsAnAppointmentThroughItsLife)
{
    this->Connect();
    IAppointmentFields lunch = this->Lunch();
    lunch.Description = "First\r\n" + QString(54, u'x') + "🎂; last";
    lunch.ReminderMinutesBeforeStart = 15;
    const QString uid = this->device.Add(lunch).ToString();
    this->device.Sync();

    EXPECT_THAT(this->server.List(this->server.CalendarPath()), ElementsAre(this->PathOf(uid)));
    EXPECT_EQ(this->Requests("PUT").at(0).Header("If-None-Match"), "*");
    EXPECT_THAT(this->LastPut(),
                IsSupersetOf(QStringList{"UID:" + uid, "SEQUENCE:1", "DTSTART;TZID=Europe/Berlin:20240305T120000",
                                         "TRIGGER;VALUE=DURATION:-PT15M", "DTSTAMP:20240301T110000Z"}));
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Lunch"));
    EXPECT_EQ(this->device.StartingAt("2024-03-05 12:00").Description, QString(lunch.Description).remove(u'\r'));

    this->device.Save(this->Moved(this->device.StartingAt("2024-03-05 12:00"), "2024-03-06 12:30"));
    this->device.Sync();
    EXPECT_THAT(this->LinesOf(this->server.Get(this->PathOf(uid))),
                IsSupersetOf({"SEQUENCE:2", "DTEND;TZID=Europe/Berlin:20240306T133000"}));

    this->device.GetModel().DeleteAppointment(UniqueModelID::Parse(uid));
    this->device.Sync();
    EXPECT_THAT(this->server.List(this->server.CalendarPath()), IsEmpty());
    EXPECT_THAT(this->March(), IsEmpty());
}

TYPED_TEST(BothWays, SendsSeveralOccurrenceEditsInOneSynchronisation)
{
    this->Put("s",
              "DTSTART;TZID=America/New_York:20240305T090000\nDURATION:PT1H\nRRULE:FREQ=WEEKLY;COUNT=4\nSUMMARY:Sync");
    this->Connect();
    this->device.Save(this->Moved(this->device.StartingAt("2024-03-12 14:00"), "2024-03-13 16:00"));
    this->device.GetModel().DeleteAppointment(this->device.StartingAt("2024-03-19 14:00").UniqueModelID);
    this->device.Sync();

    EXPECT_THAT(this->LinesOf(this->server.Get(this->PathOf("s"))),
                IsSupersetOf({"RECURRENCE-ID;TZID=America/New_York:20240312T090000",
                              "DTSTART;TZID=America/New_York:20240313T110000",
                              "EXDATE;TZID=America/New_York:20240319T090000"}));
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 15:00 Sync", "2024-03-13 16:00 Sync", "2024-03-26 14:00 Sync"));

    this->device.Save(this->Renamed(this->device.StartingAt("2024-03-13 16:00"), "Again"));
    this->device.Sync();
    EXPECT_EQ(this->LastPut().count("BEGIN:VEVENT"), 2);

    this->device.GetModel().DeleteAppointment(this->device.StartingAt("2024-03-13 16:00").UniqueModelID);
    this->device.Sync();
    EXPECT_EQ(this->LastPut().count("BEGIN:VEVENT"), 1);
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 15:00 Sync", "2024-03-26 14:00 Sync"));
}

TYPED_TEST(BothWays, MakesNoDuplicateWhenTheAnswerToAnAdditionIsLost)
{
    this->Connect();
    this->device.Add(this->Lunch());
    this->tamper = [](const HttpRequest& request, HttpResponse& response) {
        if (request.Method == "PUT")
            response = HttpResponse::Text("The gateway gave up", 504);
    };
    EXPECT_TRUE(this->device.TrySync().HasErrors());
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Lunch"));

    this->tamper = nullptr;
    this->device.Save(this->Renamed(this->device.StartingAt("2024-03-05 12:00"), "Brunch"));
    this->device.Sync();
    EXPECT_EQ(this->server.List(this->server.CalendarPath()).size(), 1);
    EXPECT_THAT(this->March(), ElementsAre("2024-03-05 12:00 Brunch"));
}

TYPED_TEST(BothWays, DeletesWhatWasDeletedBeforeItsAdditionWasAnswered)
{
    this->Connect();
    for (const bool answerLost : {true, false}) {
        const UniqueModelID id = this->device.Add(this->Lunch());
        if (answerLost) {
            this->tamper = [](const HttpRequest& request, HttpResponse& response) {
                if (request.Method == "PUT")
                    response = HttpResponse::Text("The gateway gave up", 504);
            };
            EXPECT_TRUE(this->device.TrySync().HasErrors());
            this->tamper = nullptr;
            EXPECT_EQ(this->server.List(this->server.CalendarPath()).size(), 1);
        }
        this->device.GetModel().DeleteAppointment(id);
        EXPECT_THAT(this->March(), IsEmpty());

        this->device.Sync();
        EXPECT_THAT(this->server.List(this->server.CalendarPath()), IsEmpty()) << answerLost;
        EXPECT_THAT(this->March(), IsEmpty()) << answerLost;
    }
}

} // namespace
} // namespace Brevant
