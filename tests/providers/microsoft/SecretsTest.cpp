#include "MicrosoftFixture.h"
#include "common/logging/Logger.h"

namespace Brevant {
namespace {

/// Writes every debug line while it lives.
struct VerboseLog
{
    const unsigned before = Logger::ModulesToLog.exchange(~0U);
    ~VerboseLog() { Logger::ModulesToLog = before; }
};

using SecretsTest = MicrosoftFixture;
IN_BOTH_DIALECTS(SecretsTest);

TEST_P(SecretsTest, NoTokenIsLeftInTheFilesLogsOrReportsOfARunThatUsedThem)
{
    const VerboseLog verbose;
    const QString firstToken = "eyJ0eXAi.first-access-7d1c9a";
    const QString renewedToken = "eyJ0eXAi.renewed-access-3b8e02";
    const QString refreshToken = "M.R3_BAY.refresh-5e93b7";
    Service.AccessToken = firstToken;
    AccountSecurityInfo credentials = Service.Credentials();
    credentials.OAuth2AccessToken->refresh_token = refreshToken;
    Device::Connect(std::make_shared<MicrosoftAccountFactory>(GetParam()), credentials);
    Mailbox.Put("events", EventOn(16, "Standup"));
    Sync();

    // A refresh on an expired token, an edit, a failure that is logged and reported, and a restart.
    Service.AccessToken = renewedToken;
    IAppointmentFields fields;
    fields.Subject = "Review";
    fields.StartDateTime = At("2023-08-17 10:00");
    fields.EndDateTime = At("2023-08-17 11:00");
    Add(fields);
    Sync();
    Service.Answer("/me", HttpResponse::Json(R"({"error":{"code":"ErrorInternalServerError"}})", 500));
    EXPECT_FALSE(TrySync().AllErrors().empty());
    Service.Intercept = nullptr;
    Restart();
    Sync();

    ASSERT_FALSE(Service.TakeRequests("/token").empty());
    ASSERT_FALSE(Home.LogLines().isEmpty());
    EXPECT_EQ(Home.SecretsLeft({firstToken, renewedToken, refreshToken}), QStringList());
}

} // namespace
} // namespace Brevant
