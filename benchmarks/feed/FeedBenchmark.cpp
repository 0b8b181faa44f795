#include "common/time/Clock.h"
#include "formats/feed/iCalendarParser.h"
#include "providers/webcal/WebCalAccount.h"
#include "support/device/Device.h"
#include "support/http/LoopbackServer.h"

#include <benchmark/benchmark.h>

namespace Brevant {
namespace {

constexpr int kEventCount = 50'000;

/// About 12 MB: events spread over two years, in three zones, one in fifty a series.
QString LargeFeed()
{
    const char* const zones[] = {"Europe/Berlin", "America/New_York", "Asia/Tokyo"};
    QString text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    for (int i = 0; i < kEventCount; ++i) {
        const DateTime start = Clock::Today().AddDays(i % 730 - 150).AddHours(i % 23);
        text += QString("BEGIN:VEVENT\r\nUID:event-%1@example.org\r\nDTSTAMP:20240101T000000Z\r\nDTSTART;TZID=%2:%3\r\n"
                        "DURATION:PT1H\r\nSUMMARY:Appointment %1\r\nLOCATION:Room 4\\, second floor\r\n"
                        "DESCRIPTION:Bring the report\r\n%4END:VEVENT\r\n")
                    .arg(QString::number(i), zones[i % 3], start.ToString("yyyyMMddTHHmmss"),
                         i % 50 == 0 ? "RRULE:FREQ=WEEKLY;COUNT=10\r\n" : "");
    }
    return text + "END:VCALENDAR\r\n";
}

struct Subscription
{
    Device Subscriber;
    HttpResponse Feed = HttpResponse::Text(LargeFeed());
    LoopbackServer Server{[this](const HttpRequest&) { return Feed; }};

    Subscription()
    {
        AccountSecurityInfo info;
        info.ServerUrl = Server.Url("/feed.ics");
        Subscriber.Connect(std::make_shared<WebCalAccountFactory>(), info);
    }

    void Sync(benchmark::State& state, int expectedAdditions)
    {
        const AllSyncResults results = Subscriber.TrySync();
        if (results.HasErrors() || results.Added != expectedAdditions || results.Updated != 0)
            state.SkipWithError("The synchronisation did not do what was to be measured");
    }
};

void ParseFeed(benchmark::State& state)
{
    const QString text = LargeFeed();
    for (auto _ : state)
        benchmark::DoNotOptimize(ICal::iCalendarParser::Parse(text));
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(ParseFeed)->Unit(benchmark::kMillisecond);

void FirstSyncOfFeed(benchmark::State& state)
{
    Subscription subscription;
    for (auto _ : state)
        subscription.Sync(state, kEventCount);
}
BENCHMARK(FirstSyncOfFeed)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);

void SyncOfUnchangedFeed(benchmark::State& state)
{
    Subscription subscription;
    subscription.Sync(state, kEventCount);
    for (auto _ : state)
        subscription.Sync(state, 0);
}
BENCHMARK(SyncOfUnchangedFeed)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(5);

} // namespace
} // namespace Brevant
