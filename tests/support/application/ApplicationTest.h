#pragma once

#include "support/base/TemporaryHome.h"
#include "support/memory/MemoryService.h"
#include "support/window/WindowDriver.h"
#include "ui/shell/App.h"
#include "ui/shell/page/MainPage.h"

namespace Brevant {

/// The whole application in a fresh home, on Wednesday 13 March 2024 at 10:14 in Amsterdam. It counts as having been
/// started a few times before, so no start-up dialog but the account chooser is due.
class ApplicationTest : public testing::Test
{
protected:
    ApplicationTest();

    /// Starts the application, or activates the running one, with a command line; waits until that has been handled.
    void Launch(const QStringList& arguments = {});
    /// Starts it with an account at `service`, and waits for the first synchronisation.
    void LaunchWithAccount();
    void Quit();

    MainPage& Page() { return *app->GetMainPage(); }
    /// Blocks until the changes at `service` have been fetched.
    void Synchronise();
    /// The id of the item with that subject that is next to come.
    UniqueModelID IdOf(const QString& subject);

    TemporaryHome home;
    ScopedClock clock{"Europe/Amsterdam", "2024-03-13 10:14"};
    WindowDriver window;
    std::shared_ptr<MemoryService> service = std::make_shared<MemoryService>();
    std::unique_ptr<App> app;

private:
    QCoro::Task<> StartLaunch(const QStringList& arguments);
};

} // namespace Brevant
