#include "EditScript.h"
#include "support/base/Testing.h"

namespace Brevant {
namespace {

int FromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// Two installations of one user edit the same calendar at random, through a connection that drops or fails a share
/// of the requests. QUILLON_RANDOM_STEPS makes the run longer, QUILLON_RANDOM_SEED another one.
struct TwoProfilesTest : testing::Test
{
    const int steps = FromEnvironment("QUILLON_RANDOM_STEPS", 60);
    const unsigned seed = unsigned(FromEnvironment("QUILLON_RANDOM_SEED", 1228));
    Radicale server;
    DriveProxy proxy{server};
    DriveProfile profiles[2];
    EditScript scripts[2]{{profiles[0], server, seed, "A "}, {profiles[1], server, seed + 1, "B "}};

    void SetUp() override
    {
        for (const DriveProfile& profile : profiles)
            profile.Drive({"connect", "caldav", proxy.Url(), DavServer::kUser, DavServer::kPassword});
        for (EditScript& script : scripts) {
            for (int i = 0; i < 4; ++i)
                script.Add();
        }
    }

    /// With `shared` each profile edits whatever it shows, and the other may have changed it meanwhile; without,
    /// only what it added itself.
    void RunEdits(bool shared)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        proxy.Disturb(seed, 0.15);
        std::mt19937 random(seed);
        int failedSyncs = 0;
        for (int step = 0; step < steps; ++step) {
            const int who = std::uniform_int_distribution(0, 1)(random);
            EditScript& script = scripts[who];
            if (shared)
                script.Settle();
            switch (std::uniform_int_distribution(0, 5)(random)) {
            case 0: script.Add(); break;
            case 1:
                if (shared && step % 4 == 0)
                    script.AddSeriesOnServer();
                else
                    script.AddOnServer();
                break;
            case 2: script.EditOne("rename"); break;
            case 3: script.EditOne("move"); break;
            case 4:
                if (script.Count() > 3)
                    script.EditOne("delete");
                break;
            default: {
                const DriveProfile::Outcome outcome = profiles[who].Run({"sync"});
                EXPECT_FALSE(outcome.Crashed) << outcome.Errors.toStdString();
                failedSyncs += outcome.ExitCode != 0;
            }
            }
        }
        proxy.StopDisturbing();
        // The run must have met the faults it is about.
        EXPECT_GT(failedSyncs, 0);

        // Each receives the other's last edits, and the first those of the second.
        profiles[0].Drive({"sync"});
        profiles[1].Drive({"sync"});
        profiles[0].Drive({"sync"});
    }

    QStringList Shown(int profile) const { return profiles[profile].Shown(scripts[0].Month); }
};

TEST_F(TwoProfilesTest, RandomEditsOfTheirOwnOverABadConnectionAreAllKeptOnce)
{
    RunEdits(false);
    QStringList expected = scripts[0].Expected() + scripts[1].Expected();
    expected.sort();
    EXPECT_EQ(Differences(Shown(0), expected), "");
    EXPECT_EQ(Differences(Shown(1), expected), "");
    QStringList subjects = scripts[0].ExpectedSubjects() + scripts[1].ExpectedSubjects();
    subjects.sort();
    EXPECT_EQ(Differences(SubjectsOn(server, server.CalendarPath()), subjects), "");
}

TEST_F(TwoProfilesTest, RandomEditsOfTheSameItemsOverABadConnectionEndWithBothProfilesEqualToTheServer)
{
    RunEdits(true);
    const QStringList shown = Shown(0);
    EXPECT_EQ(Differences(Shown(1), shown), "");

    // The occurrences of a series share a subject; the server holds it once, or once more for each that was moved.
    const QRegularExpression single("^(?!.*Series)");
    QStringList subjects;
    for (const QString& line : shown)
        subjects += line.section(u' ', 1);
    subjects = subjects.filter(single);
    subjects.sort();
    EXPECT_EQ(Differences(SubjectsOn(server, server.CalendarPath()).filter(single), subjects), "");
    // Every subject is given once, so one that appears twice was doubled.
    EXPECT_EQ(QSet<QString>(subjects.begin(), subjects.end()).size(), subjects.size());
    EXPECT_GT(subjects.size(), 4);
}

} // namespace
} // namespace Brevant
