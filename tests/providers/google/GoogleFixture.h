#pragma once

#include "providers/google/GoogleAccountFactory.h"
#include "support/base/Testing.h"
#include "support/device/Device.h"
#include "support/google/GoogleService.h"

namespace Brevant {

using testing::ElementsAre;
using testing::IsEmpty;

/// Tuesday 15 August 2023, two hours ahead of UTC.
class InAmsterdam : public testing::Test
{
protected:
    ScopedClock Time{"Europe/Amsterdam", "2023-08-15 10:00"};
};

/// A device that was installed on that day, and Google's services.
class GoogleFixture : public InAmsterdam, public Device
{
protected:
    void Connect() { Device::Connect(std::make_shared<GoogleAccountFactory>(), Service.Credentials()); }

    /// Connects, synchronises, and forgets the requests.
    void Start()
    {
        Connect();
        Sync();
        Service.TakeRequests();
    }

    QStringList Shown() { return Agenda("2023-08-01", "2023-09-01").replaceInStrings("2023-08-", ""); }

    /// Synchronises, and gives the body of the one request whose method and target hold the text.
    QJsonObject SentWith(const QString& part)
    {
        Sync();
        const auto requests = Service.TakeRequests(part);
        EXPECT_EQ(requests.size(), 1) << part.toStdString();
        return requests.empty() ? QJsonObject() : Service.BodyOf(requests.at(0));
    }

    /// An event named by its id, on that day of August from 10:00 to 11:00 UTC, with more members if given.
    static QJsonObject EventOn(int day, const QString& id, const QString& members = {})
    {
        return Json(
            QString("{'id':'%1', 'summary':'%1',"
                    " 'start':{'dateTime':'2023-08-%2T10:00:00Z'}, 'end':{'dateTime':'2023-08-%2T11:00:00Z'}%3}")
                .arg(id, QString("%1").arg(day, 2, 10, QChar('0')), members.isEmpty() ? "" : ',' + members));
    }

    GoogleService Service{Home};
};

inline QStringList TargetsOf(const std::vector<HttpRequest>& requests)
{
    QStringList lines;
    for (const HttpRequest& request : requests)
        lines += request.Method + ' ' + request.Path();
    return lines;
}

} // namespace Brevant
