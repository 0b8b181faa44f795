#pragma once

#include "common/logging/Logger.h"
#include "providers/facebook/FacebookAccount.h"
#include "support/base/Testing.h"
#include "support/device/Device.h"
#include "support/facebook/FacebookService.h"

namespace Brevant {

using testing::ElementsAre;
using testing::IsEmpty;

/// Wednesday 15 May 2024 in Amsterdam, two hours ahead of UTC.
class InAmsterdamInMay : public testing::Test
{
protected:
    ScopedClock Time{"Europe/Amsterdam", "2024-05-15 10:00"};
};

/// A device that was installed on that day, and the service.
class FacebookFixture : public InAmsterdamInMay, public Device
{
protected:
    FacebookFixture() { Logger::ModulesToLog = unsigned(Module::Account) | unsigned(Module::Synchronisation); }
    ~FacebookFixture() override { Logger::ModulesToLog = modulesToLog_; }

    void Connect() { Device::Connect(std::make_shared<Facebook::FacebookAccountFactory>(), Service.Credentials()); }

    /// Adds an event under an answer, on that day of May from 19:00 to 21:00 in Amsterdam. `members` replace its own;
    /// a null one removes it.
    void Put(const QString& status, const QString& id, int day, const QString& members = {})
    {
        QJsonObject event = FacebookJson(QString("{'id':'%1', 'name':'%1', 'start_time':'2024-05-%2T19:00:00+0200',"
                                                 " 'end_time':'2024-05-%2T21:00:00+0200',"
                                                 " 'updated_time':'2024-05-01T08:00:00+0000'}")
                                             .arg(id)
                                             .arg(day, 2, 10, QChar('0')));
        const QJsonObject changes = FacebookJson('{' + members + '}');
        for (auto change = changes.begin(); change != changes.end(); ++change) {
            if (change->isNull())
                event.remove(change.key());
            else
                event[change.key()] = *change;
        }
        Service.Events[status] += event;
    }

    QStringList Shown() { return Agenda("2024-05-01", "2024-07-01"); }

    FacebookService Service{Home};

private:
    /// Requests, answers and the steps of a synchronisation are logged, to show that no token is.
    const unsigned modulesToLog_ = Logger::ModulesToLog;
};

} // namespace Brevant
