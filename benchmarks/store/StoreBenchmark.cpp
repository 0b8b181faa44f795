#include "common/settings/ViewSettings.h"
#include "common/time/Clock.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "store/managers/ExpandedDataManager.h"
#include "store/managers/InvitesDataManager.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <random>

// A large calendar: 50,000 appointments over the 31 months of the window. Every twentieth is a weekly series of twenty,
// which makes 97,500 occurrences. Set TMPDIR to measure the writes on a real disk.

namespace Brevant {
namespace {

constexpr int kAppointments = 50'000;
constexpr int kSeriesEvery = 20;
constexpr int kSeriesLength = 20;
constexpr int kWindowDays = 31 * 30;

const QUuid kAccount = QUuid::createUuid();
const QUuid kCalendar = QUuid::createUuid();

void UseTemporaryHome()
{
    static const QTemporaryDir home;
    qputenv("QUILLON_HOME", home.path().toUtf8());
    Clock::OverrideZone(Zone::Find("Europe/Berlin"));
    Database::CreateDatabaseStructure();
}

QUuid AddAppointment(UnitOfWork& store, int number, DateTime start)
{
    static const QStringList subjects{"Stand-up", "Lunch with Anna", "Dentist", "Budget review", "Swimming", "Call"};
    static const QString providerData(1000, 'x');
    const bool isSeries = number % kSeriesEvery == 0;
    const int occurrences = isSeries ? kSeriesLength : 1;

    ICalendarItem item;
    item.UniqueModelID = UniqueModelID::New();
    item.Subject = subjects[number % subjects.size()] + ' ' + QString::number(number % 500);
    item.Location = "Room " + QString::number(number % 40);
    item.CategoryID = 1 + number % 8;
    store.AppointmentItems.Insert({.AppointmentItemID = item.UniqueModelID.ID,
                                   .AccountID = kAccount,
                                   .CalendarID = kCalendar,
                                   .ProviderItemID = QUuid::createUuid().toString(),
                                   .StartDateTime = start,
                                   .EndDateTime = start.AddDays(7 * (occurrences - 1)).AddHours(1),
                                   .ProviderDATA = providerData,
                                   .Subject = item.Subject,
                                   .IsRecurrence = isSeries});
    for (int week = 0; week < occurrences; ++week) {
        item.StartDateTime = start.AddDays(7 * week);
        item.EndDateTime = item.StartDateTime.AddHours(1);
        if (isSeries)
            item.UniqueModelID.InstanceID = item.StartDateTime;
        store.CIExpanded.Insert(item);
    }
    return item.UniqueModelID.ID;
}

void Fill()
{
    std::minstd_rand random;
    const DateTime windowStart = Clock::Today().AddMonths(-6);
    UnitOfWork store("Fill");
    Transaction transaction(store);
    for (int number = 0; number < kAppointments; ++number)
        AddAppointment(store, number, windowStart.AddDays(random() % kWindowDays).AddHours(7 + random() % 12));
    transaction.Commit();
}

void EnsureFilled(const benchmark::State&)
{
    UseTemporaryHome();
    if (ExpandedDataManager().GetUsedCategories().empty())
        Fill();
}

void BulkInsert(benchmark::State& state)
{
    UseTemporaryHome();
    for (auto _ : state) {
        state.PauseTiming();
        UnitOfWork("Empty").CIExpanded.DeleteAll();
        UnitOfWork("Empty").AppointmentItems.DeleteAll();
        state.ResumeTiming();
        Fill();
    }
}

/// `read` gives a list, whose length is shown beside the time.
void Measure(benchmark::State& state, const auto& read)
{
    std::size_t rows = 0;
    for (auto _ : state)
        rows = read().size();
    state.counters["rows"] = double(rows);
}

void MonthQuery(benchmark::State& state)
{
    const DateTime from = Clock::Today();
    Measure(state, [&] { return ExpandedDataManager().QueryCalendarItems(from, from.AddMonths(1), {}, false); });
}

void Search(benchmark::State& state, const char* text)
{
    Measure(state, [&] { return ExpandedDataManager().SearchCalendarItems(text, {}, true, 200); });
}

void SubjectSuggestions(benchmark::State& state)
{
    Measure(state, [] { return ExpandedDataManager().GetSubjectSuggestions("n", 10); });
}

/// What every synchronisation asks, also when there is nothing to do.
void PendingChangesAndInvitations(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(UnitOfWork("Pending").AppointmentItems.GetListToSync(kAccount, kCalendar));
        benchmark::DoNotOptimize(InvitesDataManager().GetUnansweredCount());
    }
}

void ReplaceOneAppointment(benchmark::State& state)
{
    QUuid previous;
    for (auto _ : state) {
        UnitOfWork store("Replace");
        Transaction transaction(store);
        store.CIExpanded.DeleteForCalendarItem(previous);
        store.AppointmentItems.Delete(previous);
        previous = AddAppointment(store, 1, Clock::Now());
        transaction.Commit();
    }
}

void OnLargeCalendar(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Setup(EnsureFilled)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BulkInsert)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MonthQuery)->Apply(OnLargeCalendar);
BENCHMARK_CAPTURE(Search, common, "n")->Apply(OnLargeCalendar);
BENCHMARK_CAPTURE(Search, absent, "zebra")->Apply(OnLargeCalendar);
BENCHMARK(SubjectSuggestions)->Apply(OnLargeCalendar);
BENCHMARK(PendingChangesAndInvitations)->Apply(OnLargeCalendar);
BENCHMARK(ReplaceOneAppointment)->Apply(OnLargeCalendar);

} // namespace
} // namespace Brevant
