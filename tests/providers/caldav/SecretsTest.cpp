/*
 * Takes a CalDAV account through a good synchronisation, refused and failed ones and a restart,
 * then searches what the device has kept for the password, alone and joined to the user name.
 */
#include "CalDavFixture.h"
#include "common/logging/Logger.h"

namespace Brevant {
namespace {

/// Writes every debug line while it lives.
struct VerboseLog
{
    // The old mask is kept here, so the destructor restores it even when an ASSERT leaves the test
    // early.
    const unsigned before = Logger::ModulesToLog.exchange(~0U);
    ~VerboseLog() { Logger::ModulesToLog = before; }
};

using Secrets = CalDavFixture<Radicale>;

TEST_F(Secrets, NoPasswordIsLeftInTheFilesLogsOrReportsOfARunThatUsedIt)
{
    const VerboseLog verbose;
    Connect();
    device.Add(Lunch());
    device.Sync();
    // Refusals and failures are logged and reported.
    for (const int status : {401, 500}) {
        tamper = [status](const HttpRequest& request, HttpResponse& response) {
            if (request.Method == "REPORT")
                response = HttpResponse::Text("No", status);
        };
        EXPECT_FALSE(device.TrySync().AllErrors().empty());
    }
    tamper = nullptr;
    device.Restart();
    device.Sync();

    const QStringList secrets{DavServer::kPassword, QString(DavServer::kUser) + u':' + DavServer::kPassword};
    // The search finds them where they belong.
    EXPECT_EQ(SecretsIn(proxy.Requests().back().Header("Authorization").toUtf8(), secrets, "request"),
              QStringList{"request: " + secrets[1]});
    // With no report written, the search below would pass without having looked at one.
    ASSERT_FALSE(device.Home.ErrorReports().empty());
    EXPECT_EQ(device.Home.SecretsLeft(secrets), QStringList());
}

} // namespace
} // namespace Brevant
