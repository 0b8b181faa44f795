#include "formats/feed/iCalendarParser.h"
#include "providers/webcal/WebCalAccount.h"
#include "support/device/Device.h"
#include "support/http/LargeFeed.h"
#include "support/http/LoopbackServer.h"

#include <benchmark/benchmark.h>

namespace Brevant {
namespace {

constexpr int kEventCount = 50'000;

struct Subscription
{
    Device Subscriber;
    HttpResponse Feed;
    LoopbackServer Server{[this](const HttpRequest&) { return Feed; }};

    explicit Subscription(int appointments = kEventCount) : Feed(HttpResponse::Text(LargeFeed(appointments)))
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
    const QString text = LargeFeed(kEventCount);
    for (auto _ : state)
        benchmark::DoNotOptimize(ICal::iCalendarParser::Parse(text));
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(ParseFeed)->Unit(benchmark::kMillisecond);

/// A feed in zones of its own, as many as it has events: four times the zones should take four times as long.
void ParseFeedInZonesOfItsOwn(benchmark::State& state)
{
    QString text = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < state.range(0); ++i) {
        text += QString("BEGIN:VTIMEZONE\r\nTZID:Zone %1\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
                        "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n")
                    .arg(i);
    }
    for (int i = 0; i < state.range(0); ++i)
        text += QString("BEGIN:VEVENT\r\nUID:%1\r\nDTSTART;TZID=Zone %1:20240101T100000\r\nEND:VEVENT\r\n").arg(i);
    text += "END:VCALENDAR\r\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(ICal::iCalendarParser::Parse(text));
    state.counters["MB"] = double(text.size()) / 1e6;
}
BENCHMARK(ParseFeedInZonesOfItsOwn)->Arg(5'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

/// Also at ten times the size, which should take at most twelve times as long.
void FirstSyncOfFeed(benchmark::State& state)
{
    Subscription subscription(int(state.range(0)));
    for (auto _ : state)
        subscription.Sync(state, int(state.range(0)));
}
BENCHMARK(FirstSyncOfFeed)
    ->Arg(kEventCount)
    ->Arg(kEventCount * 10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(1);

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
