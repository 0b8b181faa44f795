#include "AccountDialogTest.h"
#include "accounts/AccountExceptions.h"
#include "accounts/calendar/ChangeEndedException.h"
#include "common/settings/ApplicationSettings.h"
#include "common/time/Clock.h"
#include "control/AccountFactory.h"
#include "platform/Connectivity.h"
#include "support/memory/MemoryAccount.h"
#include "support/microsoft/MicrosoftService.h"

#include <QClipboard>
#include <QGuiApplication>
#include <latch>

namespace Brevant {
namespace {

using SyncStatus = AccountDialogTest;

TEST_F(SyncStatus, ShowsWhileItRunsAndStaysAfterAFailure)
{
    LaunchWithAccount();
    std::latch mayGoOn(1);
    service->Requests.Before("sign in", [&] { mayGoOn.wait(); });
    window.Click("btnSync");
    EXPECT_TRUE(window.Shows("Synchronising…"));
    EXPECT_FALSE(window.Item("btnSyncStatus").isEnabled());
    window.Screenshot("status-running");
    mayGoOn.count_down();
    EXPECT_TRUE(window.Shows("Up to date"));
    EXPECT_TRUE(window.Hides("btnSyncStatus"));

    Connectivity::Override(ConnectivityLevel::NoNetwork);
    Synchronise();
    window.Screenshot("status-offline");
    window.Click("No network connection");
    EXPECT_TRUE(window.Shows("There was no network connection"));
}

TEST_F(SyncStatus, ErrorsAreCountedListedAndCopied)
{
    service->Calendars = {{"home", "Home"}, {"work", "Work"}, {"club", "Club"}};
    LaunchWithAccount();
    for (int round = 0; round < 2; ++round) {
        for (const char* calendar : {"Home", "Work", "Club"})
            service->Requests.Fail(QString("receive ") + calendar);
        Synchronise();
    }
    EXPECT_TRUE(window.Shows("Errors while synchronising: 3"));

    window.Click("View");
    ASSERT_TRUE(window.Shows("btnViewDetails"));
    EXPECT_TRUE(window.Hides("View")) << "the first round's banner is still there";
    EXPECT_EQ(window.FindAll("btnViewDetails").size(), 3);
    window.Screenshot("status-results");
    window.Click("btnViewDetails");
    window.Click("btnCopy");
    window.Screenshot("status-error");
    const SyncResultError error = GetModel().LastSyncResults()->AllErrors().back();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), error.ErrorMessage + "\n\n" + error.Details);
}

TEST_F(SyncStatus, AnEditThatEndedOtherwiseIsToldUntilTheNextSuch)
{
    MemoryEvent lunch;
    lunch.Subject = "Lunch";
    lunch.StartDateTime = Clock::Now().Date().AddHours(12);
    lunch.EndDateTime = lunch.StartDateTime.AddHours(1);
    service->Put(lunch);
    LaunchWithAccount();
    const auto rename = [&](const QString& subject) {
        const std::vector<ICalendarItem> shown = GetModel().GetCalendarItems(lunch.StartDateTime, lunch.EndDateTime);
        ASSERT_EQ(shown.size(), 1u);
        IAppointmentFields renamed = lunch;
        renamed.Subject = subject;
        GetModel().UpdateAppointment(shown[0].UniqueModelID, renamed);
    };
    service->Requests.Before("update Brunch", [] { throw ChangeEndedException(ChangeEndedException::Cause::Refused); });
    rename("Brunch");
    Synchronise();
    EXPECT_TRUE(ShowsPart("The server refused your change to \"Brunch\" in Home"));
    EXPECT_TRUE(window.Hides("btnSyncStatus")) << "it is no error";

    Synchronise();
    EXPECT_TRUE(ShowsPart("The server refused your change to \"Brunch\""));

    // What the open application tells as a day begins joins the notice not yet read.
    AllSyncResults newDay;
    newDay.AddMessage("Made anew as the day began", "Renewed");
    GetModel().NewDayMessages.Raise(newDay);
    EXPECT_TRUE(ShowsPart("2 of your changes"));
    window.Click("View");
    EXPECT_TRUE(window.Shows("btnViewDetails"));
    EXPECT_TRUE(window.Shows("Messages"));
    EXPECT_TRUE(ShowsPart("Made anew as the day began"));
    EXPECT_TRUE(ShowsPart("The server refused your change to \"Brunch\""));
    window.Screenshot("status-notice");
}

TEST_F(SyncStatus, EachRefusedAccountHasOneBanner)
{
    LaunchWithAccount();
    BrevantApplication::Instance().AddNewAccount(MemoryAccountFactory(service).Connect("second"));
    for (int request = 0; request < 4; ++request)
        service->Requests.Before("sign in", [] { throw AccountAuthorizationException::InformationMissing(); });
    Synchronise();
    Synchronise();
    EXPECT_EQ(window.FindAll("btnMessageAction").size(), 3) << "two to repair, and the count of errors";

    Synchronise();
    EXPECT_TRUE(window.Hides("btnMessageAction"));
}

TEST_F(SyncStatus, EverySixthSynchronisationWarnsOfTheRetiredInterface)
{
    const auto& count = ApplicationSettings::Instance().ShowMSDeprecatedAPI;
    const MicrosoftService outlook(AccountType::Microsoft, home);
    LaunchWithAccount();
    EXPECT_EQ(count(), 0);

    BrevantApplication::Instance().AddNewAccount(
        AccountFactory::CreateAccount({}, AccountType::Microsoft, outlook.Credentials()));
    count.Set(4);
    Synchronise();
    EXPECT_FALSE(window.Find("messageBox"));
    Synchronise();
    EXPECT_TRUE(window.Shows("Reconnect your Microsoft account"));
}

} // namespace
} // namespace Brevant
