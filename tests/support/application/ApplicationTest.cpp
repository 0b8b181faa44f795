#include "support/application/ApplicationTest.h"

#include "common/async/Worker.h"
#include "common/settings/ApplicationSettings.h"
#include "control/BrevantApplication.h"
#include "support/memory/MemoryAccount.h"

namespace Brevant {

ApplicationTest::ApplicationTest()
{
    auto& settings = ApplicationSettings::Instance();
    settings.ApplicationStartCount.Set(2);
    settings.ShowUnansweredInvites.Set(true);
    settings.TimeDisplayFormat.Set(TimeDisplayFormat::Hours24);
}

void ApplicationTest::Launch(const QStringList& arguments)
{
    window.Await(StartLaunch(arguments));
}

void ApplicationTest::LaunchWithAccount()
{
    // The account factory cannot load this kind, so it joins the model after the stored accounts have been loaded and
    // before the start-up dialogs look for one.
    auto launch = StartLaunch({});
    EXPECT_TRUE(WaitForWorkers());
    BrevantApplication::Instance().AddNewAccount(MemoryAccountFactory(service).Connect());
    window.Await(launch);
    Synchronise();
}

QCoro::Task<> ApplicationTest::StartLaunch(const QStringList& arguments)
{
    if (!app)
        app = std::make_unique<App>([] {});
    return app->OnAppLaunched(LaunchParameters::FromArguments(arguments));
}

void ApplicationTest::Quit()
{
    app.reset();
    FinishPendingWork();
    home.Restart();
}

void ApplicationTest::Synchronise()
{
    BrevantApplication::Instance().Sync(SyncParam(SyncReason::UserRefresh));
    EXPECT_TRUE(WaitForWorkers());
    window.Settle();
}

UniqueModelID ApplicationTest::IdOf(const QString& subject)
{
    return BrevantApplication::Instance().GetModel().SearchCalendarItems(subject, true, 1).at(0).UniqueModelID;
}

} // namespace Brevant
