/*
 * Takes a profile through connecting, normal and failing synchronisations and a background run,
 * then searches its files for the password. The disturbance starts only after one clean
 * synchronisation, and the search comes last, so it covers what all of these wrote.
 */
#include "DriveProfile.h"
#include "support/base/Testing.h"

#include <QFileInfo>

namespace Brevant {
namespace {

TEST(SecretsTest, NoPasswordIsLeftInTheFilesOfAProfileThatUsedIt)
{
    const Radicale server;
    DriveProxy proxy(server);
    const DriveProfile profile;
    const QString month = QDate::currentDate().addMonths(1).toString("yyyy-MM-");
    profile.Drive({"connect", "caldav", proxy.Url(), DavServer::kUser, DavServer::kPassword});
    profile.Drive({"add", "Lunch", month + "10T12:00:00", month + "10T13:00:00"});
    profile.Drive({"sync"});
    // Failures are logged and reported.
    proxy.Disturb(5, 0.5);
    profile.Drive({"add", "Tea", month + "11T16:00:00", month + "11T17:00:00"});
    // The outcomes are not checked, since the disturbed connection may make any of these runs
    // fail.
    for (int i = 0; i < 3; ++i)
        profile.Run({"sync"});
    // The background synchronisation keeps a log.
    profile.Run({}, {}, {}, "quillon-background");
    ASSERT_GT(QFileInfo(profile.Path("local/BackgroundTask.log")).size(), 0);

    const QStringList secrets{DavServer::kPassword, QString(DavServer::kUser) + u':' + DavServer::kPassword};
    // The search finds them where they belong.
    const QString header = proxy.LastAuthorization();
    // Without this match, the empty result below could also come from a search that finds nothing
    // anywhere.
    EXPECT_EQ(SecretsIn(header.toUtf8(), secrets, "request"), QStringList{"request: " + secrets[1]});
    EXPECT_EQ(SecretsInFiles(profile.Path(), secrets), QStringList());
}

} // namespace
} // namespace Brevant
