#include "common/time/Clock.h"
#include "store/Database.h"
#include "store/managers/ExpandedDataManager.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/memory/MemoryAccount.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <future>
#include <random>

// The engine and the store without network or parser, on a calendar in which every twentieth appointment is a weekly
// series of twenty. Set TMPDIR to measure the writes on a real disk.

namespace Brevant {
namespace {

using namespace std::chrono_literals;

constexpr int kLarge = 50'000;

/// A stored account, not yet synchronised, whose service holds that many appointments.
struct LargeCalendar
{
    explicit LargeCalendar(int appointments)
    {
        Database::CreateDatabaseStructure();
        ExpandedDataManager().UpdateEndDateTime(Clock::Today().AddMonths(25));
        std::minstd_rand random;
        for (int number = 0; number < appointments; ++number) {
            MemoryEvent event{.Id = QUuid::createUuid().toString()};
            event.Subject = "Meeting " + QString::number(number);
            event.Location = "Room " + QString::number(number % 40);
            event.StartDateTime = Clock::Today().AddMonths(-6).AddDays(random() % 780).AddHours(7 + random() % 12);
            event.EndDateTime = event.StartDateTime.AddHours(1);
            if (number % 20 == 0) {
                event.RecurrenceType = RecurrenceType::Series;
                event.RecurrenceInfo.emplace(
                    RecurrencePatternWeekly(1, {{.ByNumber = 20}}, {event.StartDateTime.DayOfWeek()}));
            }
            Service->Put(event);
        }
        Account = MemoryAccountFactory(Service).Connect();
        Account->Init();
    }

    int Sync() const { return Account->Sync({}, SyncParam(SyncReason::UserRefresh)).Added; }

    UniqueModelID Add() const
    {
        UniqueModelID id;
        Account->AddAppointment(Account->GetCalendars().front(), Appointment("Lunch", "2024-03-18 12:00"), id);
        return id;
    }

    void Rename(const UniqueModelID& id, qint64 number) const
    {
        Account->UpdateAppointment(id, Appointment("Lunch " + QString::number(number), "2024-03-18 12:00"));
    }

    TemporaryHome Home;
    ScopedClock Time{"Europe/Berlin", "2024-03-15 10:00"};
    std::shared_ptr<MemoryService> Service = std::make_shared<MemoryService>();
    std::shared_ptr<ICalendarAccount> Account;
};

void FirstSync(benchmark::State& state)
{
    const LargeCalendar calendar(int(state.range(0)));
    for (auto _ : state)
        state.counters["added"] = calendar.Sync();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024;
}

/// The service lists every appointment again, as a feed does.
void UnchangedSync(benchmark::State& state)
{
    const LargeCalendar calendar(kLarge);
    calendar.Sync();
    for (auto _ : state) {
        calendar.Account->ResetHistory();
        state.counters["added"] = calendar.Sync();
    }
}

void SavedEdit(benchmark::State& state)
{
    const LargeCalendar calendar(kLarge);
    calendar.Sync();
    const UniqueModelID id = calendar.Add();
    qint64 number = 0;
    for (auto _ : state)
        calendar.Rename(id, ++number);
}

void SavedEditDuringFirstSync(benchmark::State& state)
{
    const LargeCalendar calendar(kLarge);
    const UniqueModelID id = calendar.Add();
    std::vector<double> waits;
    for (auto _ : state) {
        const auto sync = std::async(std::launch::async, [&] { return calendar.Sync(); });
        while (sync.wait_for(20ms) == std::future_status::timeout) {
            QElapsedTimer timer;
            timer.start();
            calendar.Rename(id, qint64(waits.size()));
            waits.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::ranges::sort(waits);
    state.counters["median_edit_ms"] = waits[waits.size() / 2];
    state.counters["longest_edit_ms"] = waits.back();
}

BENCHMARK(FirstSync)->Arg(kLarge / 10)->Arg(kLarge)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(UnchangedSync)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SavedEdit)->Iterations(500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SavedEditDuringFirstSync)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Brevant
