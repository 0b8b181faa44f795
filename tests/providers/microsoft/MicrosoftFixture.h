#pragma once

#include "providers/microsoft/MicrosoftAccountFactory.h"
#include "support/base/Testing.h"
#include "support/device/Device.h"
#include "support/microsoft/MicrosoftService.h"

namespace Brevant {

using testing::ElementsAre;
using testing::IsEmpty;

/// Tuesday 15 August 2023, two hours ahead of UTC.
class InAmsterdam : public testing::TestWithParam<AccountType>
{
protected:
    ScopedClock Time{"Europe/Amsterdam", "2023-08-15 10:00"};
};

/// A device that was installed on that day, and the service of one dialect.
class MicrosoftFixture : public InAmsterdam, public Device
{
protected:
    bool IsGraph() const { return GetParam() == AccountType::MicrosoftGraph; }

    void Connect() { Device::Connect(std::make_shared<MicrosoftAccountFactory>(GetParam()), Service.Credentials()); }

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
        return Service.BodyOf(requests.at(0));
    }

    /// An event named by its id, on that day of August from 10:00 to 11:00 UTC, with more members if given.
    static QJsonObject EventOn(int day, const QString& id, const QString& members = {})
    {
        return Json(QString("{'id':'%1', 'subject':'%1',"
                            " 'start':{'dateTime':'2023-08-%2T10:00:00.0000000','timeZone':'UTC'},"
                            " 'end':{'dateTime':'2023-08-%2T11:00:00.0000000','timeZone':'UTC'}%3}")
                        .arg(id, QString::number(day), members.isEmpty() ? "" : ',' + members));
    }

    static constexpr auto kThreeDays =
        "'recurrence':{'pattern':{'type':'daily','interval':1},'range':{'type':'numbered','numberOfOccurrences':3}}";

    MicrosoftService Service{GetParam(), Home};
    Brevant::Mailbox& Mailbox = Service.Mailbox;
};

inline QStringList TargetsOf(const std::vector<HttpRequest>& requests)
{
    QStringList lines;
    for (const HttpRequest& request : requests)
        lines += request.Method + ' ' + request.Target;
    return lines;
}

inline std::string DialectName(const testing::TestParamInfo<AccountType>& test)
{
    return test.param == AccountType::MicrosoftGraph ? "Graph" : "Outlook";
}

/// Declares a suite whose tests run in the given dialects.
#define MICROSOFT_SUITE(Suite, ...) INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(__VA_ARGS__), DialectName)
#define IN_BOTH_DIALECTS(Suite) MICROSOFT_SUITE(Suite, AccountType::MicrosoftGraph, AccountType::Microsoft)

} // namespace Brevant
