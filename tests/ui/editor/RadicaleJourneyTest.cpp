#include "EditorWindow.h"
#include "common/async/Worker.h"
#include "control/AccountFactory.h"
#include "control/BrevantApplication.h"
#include "support/dav/DavServer.h"

namespace Brevant {
namespace {

using testing::ElementsAre;

/// The window, the store and the CalDAV provider against a real server, behind a line that can be cut.
struct RadicaleJourney : EditorWindow
{
    void SetUp() override
    {
        AccountSecurityInfo credentials;
        credentials.ServerUrl = line.Url("/");
        credentials.UserName = DavServer::kUser;
        credentials.Password = DavServer::kPassword;
        TimeoutLogger messages;
        BrevantApplication::Init(messages, false);
        BrevantApplication::Instance().AddNewAccount(
            AccountFactory::CreateAccount({}, AccountType::CalDAV, credentials));
        BrevantApplication::Shutdown();
        Launch();
        Synchronise();
    }

    void TearDown() override { Quit(); }

    std::vector<ICalendarItem> Items()
    {
        auto items = BrevantApplication::Instance().GetModel().GetCalendarItems(At("2024-03-01"), At("2024-06-01"));
        std::ranges::sort(items, {}, &ICalendarItem::StartDateTime);
        return items;
    }

    QStringList Agenda()
    {
        QStringList lines;
        for (const ICalendarItem& item : Items())
            lines << item.StartDateTime.ToString("MM-dd HH:mm ") + item.Subject;
        return lines;
    }

    /// Clicks the series' button in the row of a week of the month view, counted from the first that has one.
    void ClickOccurrence(const QString& subject, int index)
    {
        const auto inView = [&] {
            QList<QQuickItem*> buttons = window.FindAll(subject);
            buttons.removeIf([&](QQuickItem* item) { return item->objectName() != subject; });
            std::ranges::sort(buttons, {}, [](QQuickItem* item) { return item->mapToScene({}).y(); });
            return buttons;
        };
        EXPECT_TRUE(WaitForWorkers());
        window.Settle();
        ASSERT_TRUE(WaitUntil([&] { return inView().size() > index; }));
        window.Click(*inView().at(index));
    }

    void PickTime(const QString& picker, int hour)
    {
        Choose(picker, "hour" + QString::number(hour));
        window.Click("minute0");
    }

    void Finish(const QString& button)
    {
        window.Click(button);
        ASSERT_TRUE(window.Hides("appointmentEditor"));
    }

    /// Wednesdays at 9:00 from 13 March, four times; the second moved to Thursday at 14:00, the third deleted.
    void MakeSeriesWithExceptions(bool staysOnline)
    {
        OpenNew();
        window.Type("Standup");
        PickTime("startTime", 9);
        window.Click("chkRecurring");
        Choose("cboRecurrencyEnd", "After");
        window.Fill("txtboxRecurrencePatternEnds", "4");
        Finish("btnSave");
        Synchronise();
        isOnline = staysOnline;

        ClickOccurrence("Standup", 1);
        Choose("startDate", "Thursday, March 21, 2024");
        PickTime("startTime", 14);
        Finish("btnSave");

        ClickOccurrence("Standup", 2);
        Choose("btnDelete", "Delete this occurrence");
        Finish("Yes");
    }

    void OpenSeries()
    {
        ClickOccurrence("Standup", 0);
        Choose("btnSeries", "Change the whole series");
        window.Item("chkRecurring");
    }

    /// The lines of the server's one resource that say what and when, event by event.
    QStringList AtServer()
    {
        const QStringList paths = server.List(server.CalendarPath());
        EXPECT_EQ(paths.size(), 1);
        const QString text = server.Get(paths.at(0));
        QStringList events;
        for (const QString& event : text.split("BEGIN:VEVENT").mid(1)) {
            static const QRegularExpression telling("^(SUMMARY|DTSTART|DTEND|RRULE|EXDATE|RECURRENCE-ID)[;:]");
            QStringList lines = event.section("END:VEVENT", 0, 0).split("\r\n").filter(telling);
            lines.replaceInStrings(";TZID=Europe/Amsterdam", "").sort();
            events << lines.join(' ');
        }
        return events;
    }

    Radicale server;
    std::atomic<bool> isOnline = true;
    LoopbackServer line{
        [this](const HttpRequest& request) { return isOnline ? server.Forward(request) : HttpResponse::Drop(); }};
};

TEST_F(RadicaleJourney, EditsMadeOfflineSurviveARestartAndReachTheServer)
{
    MakeSeriesWithExceptions(false);
    OpenSeries();
    window.Fill("txtTitle", "Weekly");
    Finish("btnSave");
    const auto expected = ElementsAre("03-13 09:00 Weekly", "03-21 14:00 Standup", "04-03 09:00 Weekly");
    EXPECT_THAT(Agenda(), expected);

    Quit();
    Launch();
    Synchronise();
    EXPECT_THAT(Agenda(), expected);
    EXPECT_THAT(AtServer(), ElementsAre(testing::Truly([](const QString& event) {
                    return event.endsWith("SUMMARY:Standup") && !event.contains("EXDATE");
                })));

    isOnline = true;
    Synchronise();
    EXPECT_THAT(Agenda(), expected);
    EXPECT_THAT(AtServer(), ElementsAre("DTEND:20240313T100000 DTSTART:20240313T090000 EXDATE:20240327T090000 "
                                        "RRULE:FREQ=WEEKLY;COUNT=4;INTERVAL=1;BYDAY=WE SUMMARY:Weekly",
                                        "DTEND:20240321T150000 DTSTART:20240321T140000 RECURRENCE-ID:20240320T090000 "
                                        "SUMMARY:Standup"));
}

/// The parameter says whether the exceptions have been sent when the series is changed.
struct MovedSeries : RadicaleJourney, testing::WithParamInterface<bool>
{
};

INSTANTIATE_TEST_SUITE_P(Radicale, MovedSeries, testing::Bool());

TEST_P(MovedSeries, ExceptionsStayWhenItMovesToAnotherTimeOfDay)
{
    MakeSeriesWithExceptions(GetParam());
    Synchronise();
    isOnline = false;
    OpenSeries();
    PickTime("startTime", 11);
    Finish("btnSave");
    const auto expected = ElementsAre("03-13 11:00 Standup", "03-21 14:00 Standup", "04-03 11:00 Standup");
    EXPECT_THAT(Agenda(), expected);

    isOnline = true;
    Synchronise();
    EXPECT_THAT(Agenda(), expected);
}

} // namespace
} // namespace Brevant
