/*
 * Kills a synchronisation at a chosen request, at a moment in time or once enough is stored, runs
 * another, and compares the result with a model or an unharmed profile. The calendar tests send
 * the profile's traffic through a proxy that can count requests, kill the program or run an edit
 * before it forwards one, while the script writes to the server directly. Most rounds go through
 * SyncAndConverge, which ends by settling the script, so each round starts from an agreed state.
 * The last test does the same for a large feed, without script or proxy.
 */
#include "EditScript.h"
#include "support/base/Testing.h"
#include "support/http/LargeFeed.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <csignal>

namespace Brevant {
namespace {

/// A synchronisation that is killed part way, and the one after it, which must leave the profile, the server and a
/// newly connected profile alike, with no edit lost and none doubled.
struct InterruptedSyncTest : testing::Test
{
    // The order of these members matters: the proxy is built on the server, and the script keeps
    // references to the profile and the server.
    Radicale server;
    DriveProxy proxy{server};
    DriveProfile profile;
    EditScript script{profile, server, 20261228};

    void SetUp() override
    {
        profile.Drive({"connect", "caldav", proxy.Url(), DavServer::kUser, DavServer::kPassword});
        // Some appointments to rename, move and delete.
        for (int i = 0; i < 5; ++i)
            script.EditProfile(1);
        profile.Drive({"sync"});
        script.Settle();
    }

    /// A synchronisation that `kill` may end, then one that must converge. Returns the requests of the first.
    int SyncAndConverge(const std::function<void(qint64)>& kill, const std::string& where, bool bySubjects = true)
    {
        SCOPED_TRACE(where);
        // Drops what was counted before, so that the number taken below covers the first
        // synchronisation alone.
        proxy.TakeCount();
        const DriveProfile::Outcome killed = profile.Run({"sync"}, kill);
        // Comes before the second synchronisation, which has to run to its end.
        proxy.StopKilling();
        const int requests = proxy.TakeCount();
        // No kill need have happened, as when `kill` is empty or its moment never came; the
        // program must then have succeeded.
        if (!killed.Crashed) {
            EXPECT_EQ(killed.ExitCode, 0) << killed.Errors.toStdString();
        }

        profile.Drive({"sync"});
        EXPECT_EQ(Differences(profile.Shown(script.Month), script.Expected()), "");
        // With a series the subjects cannot be compared: the server holds it as one resource,
        // while the model has a line for each occurrence. A fresh profile, which knows only what
        // the server has, is the measure then.
        if (bySubjects) {
            EXPECT_EQ(Differences(SubjectsOn(server, server.CalendarPath()), script.ExpectedSubjects()), "");
        } else {
            ExpectAFreshProfileAgrees();
        }
        // Makes the events received from the server items of the profile, which later edits may
        // pick.
        script.Settle();
        return requests;
    }

    void ExpectAFreshProfileAgrees()
    {
        const DriveProfile other;
        other.Drive({"connect", "caldav", proxy.Url(), DavServer::kUser, DavServer::kPassword});
        other.Drive({"sync"});
        EXPECT_EQ(Differences(other.Shown(script.Month), profile.Shown(script.Month)), "");
    }
};

TEST_F(InterruptedSyncTest, KilledAtAnyRequestTheNextSynchronisationConverges)
{
    // Rounds differ a little in their requests; one without a kill tells about how many there are.
    script.EditBoth();
    const int requests = SyncAndConverge({}, "unharmed");
    ASSERT_GT(requests, 6);

    int kills = 0;
    // Each request is tried twice, with the kill before the server has it and after. The second
    // case leaves a change on the server whose answer the profile never received.
    for (int request = 1; request <= requests; ++request) {
        for (const bool afterServer : {false, true}) {
            script.EditBoth();
            SyncAndConverge(
                [&](qint64 pid) {
                    proxy.KillAt(
                        pid, [&](int number, const HttpRequest&) { return number == request; }, afterServer);
                },
                "request " + std::to_string(request) + (afterServer ? " after the server had it" : " before"));
            kills += proxy.Killed();
        }
    }
    // A round with fewer requests than the first may never reach the last numbers, so three
    // quarters of the attempts suffice: with 8 requests there are 16 attempts, and 12 must have
    // killed.
    EXPECT_GE(kills, requests * 3 / 2);
    ExpectAFreshProfileAgrees();
}

TEST_F(InterruptedSyncTest, KilledWhileSendingAnEditTheNextSynchronisationSendsItOnce)
{
    for (const bool afterServer : {false, true}) {
        for (const char* kind : {"add", "rename", "move", "delete"}) {
            const std::string where = std::string(kind) + (afterServer ? " after the server had it" : " before");
            // An addition has no item to pick, so it goes through EditProfile, which does nothing
            // but add when given 1.
            if (kind == std::string("add"))
                script.EditProfile(1);
            else
                script.EditOne(kind);
            SyncAndConverge(
                [&](qint64 pid) {
                    proxy.KillAt(
                        pid,
                        [](int, const HttpRequest& request) {
                            // Only the requests that send an edit count, so the kill falls on the
                            // edit itself and not on the reading around it.
                            return request.Method == "PUT" || request.Method == "DELETE";
                        },
                        afterServer);
                },
                where);
            EXPECT_TRUE(proxy.Killed()) << where;
        }
    }
    ExpectAFreshProfileAgrees();
}

TEST_F(InterruptedSyncTest, AnEditAfterAnAdditionWasCutShortIsSentOnce)
{
    for (const char* kind : {"rename", "move", "delete"}) {
        for (const bool afterServer : {false, true}) {
            const std::string where = std::string(kind) + (afterServer ? " after the server had it" : " before");
            const QString id = script.Add();
            // Run directly rather than through SyncAndConverge, whose second synchronisation would
            // repair the addition before the edit below is made. The item can be edited without
            // Settle, since Add has already entered its id in the model.
            profile.Run({"sync"}, [&](qint64 pid) {
                proxy.KillAt(
                    pid, [](int, const HttpRequest& request) { return request.Method == "PUT"; }, afterServer);
            });
            EXPECT_TRUE(proxy.Killed()) << where;
            script.EditOne(kind, id);
            SyncAndConverge({}, where);
        }
    }
}

TEST_F(InterruptedSyncTest, KilledWhileSendingAnOccurrenceEditTheNextSynchronisationSendsItOnce)
{
    // Two series give six occurrences. A rename takes one away, as its subject no longer begins
    // with "Series", and so does a deletion, so the two passes use up four. A single series would
    // have none left for the last move.
    script.AddSeriesOnServer();
    script.AddSeriesOnServer();
    profile.Drive({"sync"});
    // Gives the occurrences ids in the model, without which IdOf could not find them.
    script.Settle();
    for (const bool afterServer : {false, true}) {
        for (const char* kind : {"rename", "move", "delete"}) {
            const std::string where = std::string(kind) + (afterServer ? " after the server had it" : " before");
            const QString occurrence = script.IdOf("Series");
            ASSERT_FALSE(occurrence.isEmpty()) << where;
            script.EditOne(kind, occurrence);
            SyncAndConverge(
                [&](qint64 pid) {
                    // A deletion is awaited as a PUT too: the other occurrences live in the same
                    // resource, so it is rewritten and not removed.
                    proxy.KillAt(
                        pid, [](int, const HttpRequest& request) { return request.Method == "PUT"; }, afterServer);
                },
                where, false);
            EXPECT_TRUE(proxy.Killed()) << where;
        }
    }
}

TEST_F(InterruptedSyncTest, AnEditSavedWhileTheEarlierOneIsSentIsSentNext)
{
    // Deletion is not among the first edits, because it would leave nothing to edit meanwhile.
    for (const char* first : {"add", "rename", "move"}) {
        for (const char* meanwhile : {"rename", "move", "delete"}) {
            const QString id = first == std::string("add") ? script.Add() : script.EditOne(first);
            bool edited = false;
            proxy.BeforeForward = [&](const HttpRequest& request) {
                // Edits at the first PUT only. The later edit may cause a PUT of its own, and
                // after a deletion the id is no longer in the model for EditOne to find.
                if (request.Method == "PUT" && !std::exchange(edited, true))
                    script.EditOne(meanwhile, id);
            };
            SyncAndConverge({}, std::string(first) + ", then " + meanwhile + " while it is sent");
            // The function refers to variables of this pass of the loop, so it must be gone before
            // they are.
            proxy.BeforeForward = nullptr;
            EXPECT_TRUE(edited);
        }
    }
    ExpectAFreshProfileAgrees();
}

TEST_F(InterruptedSyncTest, AnEditSavedWhileTheServersChangeToItIsReceivedWins)
{
    script.AddOnServer();
    profile.Drive({"sync"});
    script.Settle();
    const QString id = script.IdOf("Remote");
    const QString path = server.List(server.CalendarPath()).filter("remote-").at(0);
    const QString start = profile.Shown(script.Month).filter("Remote").at(0).section(u' ', 0, 0);
    const QString day = QString(start).remove(u'-').remove(u':');
    // Changes the event behind the script's back, with the same uid and start. The model therefore
    // expects the old start with the subject of the rename below, and the server's subject must
    // not survive. For a start of 20270105T090000 the end becomes 20270105T235900Z.
    server.Put(path, EventResource(QFileInfo(path).baseName(), "SUMMARY:Changed elsewhere\nDTSTART:" + day +
                                                                   "Z\nDTEND:" + day.left(9) + "235900Z"));

    bool edited = false;
    proxy.BeforeForward = [&](const HttpRequest& request) {
        // The multiget fetches the content of changed events, so the rename is saved after the
        // synchronisation has begun and before the server's version arrives.
        if (request.Text().contains("calendar-multiget") && !std::exchange(edited, true))
            script.EditOne("rename", id);
    };
    SyncAndConverge({}, "rename while receiving");
    proxy.BeforeForward = nullptr;
    EXPECT_TRUE(edited);
}

TEST_F(InterruptedSyncTest, KilledAtAnyMomentTheNextSynchronisationConverges)
{
    script.EditBoth();
    QElapsedTimer timer;
    timer.start();
    SyncAndConverge({}, "unharmed");
    const qint64 roundMs = timer.elapsed();

    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        // The time measured covers two synchronisations and the listings after them, so a third of
        // it roughly spans the first. From 900 ms come delays of 0 to 300 ms. A kill that comes
        // too late is no failure, as SyncAndConverge accepts a normal end.
        const int delayMs = std::uniform_int_distribution<int>(0, int(roundMs / 3))(random);
        script.EditBoth();
        SyncAndConverge(
            [&](qint64 pid) {
                QThread::msleep(delayMs);
                ::kill(pid_t(pid), SIGKILL);
            },
            "after " + std::to_string(delayMs) + " ms");
    }
    ExpectAFreshProfileAgrees();
}

TEST_F(InterruptedSyncTest, KilledWhileReceivingMuchTheNextSynchronisationConverges)
{
    const QString day = QString(script.Month).remove(u'-') + "15";
    for (int i = 0; i < 600; ++i) {
        const QString uid = "bulk-" + QString::number(i);
        server.WriteFile(server.CalendarPath() + uid + ".ics",
                         EventResource(uid, "SUMMARY:Bulk " + QString::number(i) + "\nDTSTART:" + day +
                                                "T090000Z\nDTEND:" + day + "T100000Z"));
    }
    // Taken before any of the bulk events is received, so the final list must be longer by exactly
    // 600.
    const QStringList before = profile.Shown(script.Month);

    // Killed while it fetches the events, before and after the server has answered, and once it has stored them.
    int kills = 0;
    for (const auto& [multiget, afterServer] : {std::pair(2, false), {4, true}}) {
        SCOPED_TRACE(multiget);
        // Counts anew in each run: the first is killed at its second multiget, the next at its
        // fourth.
        int fetches = 0;
        kills += profile
                     .Run({"sync"},
                          [&](qint64 pid) {
                              proxy.KillAt(
                                  pid,
                                  [&](int, const HttpRequest& request) {
                                      return request.Text().contains("calendar-multiget") && ++fetches == multiget;
                                  },
                                  afterServer);
                          })
                     .Crashed;
        proxy.StopKilling();
    }
    // Counted after the two kills, so that the third waits for something that its own run has
    // stored.
    const int stored = profile.StoredAppointments();
    kills +=
        profile.Run({"sync"}, [&](qint64 pid) { KillWhen(pid, [&] { return profile.StoredAppointments() > stored; }); })
            .Crashed;
    EXPECT_GE(kills, 2);
    profile.Drive({"sync"});
    const QStringList shown = profile.Shown(script.Month);
    EXPECT_EQ(shown.size(), before.size() + 600);
    // A set drops repeated lines, so equal sizes show that nothing was stored twice.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
}

TEST(InterruptedFeedSyncTest, KilledDuringTheFirstReceiveOfAFeedTheNextSynchronisationStoresItAllOnce)
{
    constexpr int kAppointments = 5000;
    const LoopbackServer feed{
        [text = HttpResponse::Text(LargeFeed(kAppointments))](const HttpRequest&) { return text; }};
    const QDate today = QDate::currentDate();
    const auto shown = [&](const DriveProfile& profile) {
        return profile.Shown(today.addDays(-200), today.addDays(800));
    };

    // What every profile must show in the end.
    const DriveProfile unharmed;
    unharmed.Drive({"connect", "webcal", feed.Url("/feed.ics")});
    unharmed.Drive({"sync"});
    const QStringList expected = shown(unharmed);
    // The 5000 appointments give 9750 lines in this range of days, so lines shown and appointments
    // stored are checked separately.
    ASSERT_EQ(expected.size(), 9750);
    const int all = unharmed.StoredAppointments();
    ASSERT_EQ(all, kAppointments);

    // Killed once so much of it has been stored: from the first appointment on.
    int cutShort = 0;
    for (const double share : {0.0, 0.25, 0.5, 0.75}) {
        SCOPED_TRACE(share);
        const DriveProfile profile;
        profile.Drive({"connect", "webcal", feed.Url("/feed.ics")});
        // A share of 0 would be reached before anything is stored, hence at least 1. The kills
        // come at 1, 1250, 2500 and 3750 appointments.
        const int reached = std::max(1, int(all * share));
        const bool killed =
            profile
                .Run({"sync"},
                     [&](qint64 pid) { KillWhen(pid, [&] { return profile.StoredAppointments() >= reached; }); })
                .Crashed;
        const qsizetype stored = shown(profile).size();
        // Counts only a kill that left part of the feed behind; one that came before any line was
        // shown, or after the last, tests no partial state.
        cutShort += killed && stored > 0 && stored < expected.size();

        profile.Drive({"sync"});
        EXPECT_EQ(shown(profile), expected);
    }
    // Some of the kills came while the appointments were being stored.
    EXPECT_GE(cutShort, 2);
}

} // namespace
} // namespace Brevant
