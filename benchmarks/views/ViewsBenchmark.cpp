#include "Startup.h"
#include "common/async/Worker.h"
#include "common/settings/ApplicationSettings.h"
#include "common/time/Clock.h"
#include "control/AccountFactory.h"
#include "control/BrevantApplication.h"
#include "store/Transaction.h"
#include "support/http/LargeFeed.h"
#include "support/http/LoopbackServer.h"
#include "support/memory/MemoryAccount.h"
#include "ui/calendar/hosts/PagedViewControl.h"
#include "ui/kit/screens/ScreenHost.h"
#include "ui/shell/overlays/SearchResultsView.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <random>

// The views over 50,000 appointments in the 31 months of a new installation's window, 54 a day, in a window of
// 1280 x 820 that is drawn without a graphics card. Each time runs until the frame with the items has been drawn.
// Set QT_QPA_PLATFORM to measure on a real screen, and QUILLON_BENCHMARK_MONTHS for a longer history.

namespace Brevant {
namespace {

constexpr int kAppointments = 50'000;
const int kMonths = qEnvironmentVariable("QUILLON_BENCHMARK_MONTHS", "31").toInt();
const int kWindowDays = kMonths * 30;

void FillStore()
{
    static const QStringList subjects{"Stand-up", "Lunch with Anna", "Dentist", "Budget review", "Swimming", "Call"};
    std::minstd_rand random;
    const DateTime windowStart = Clock::Today().AddMonths(25 - kMonths);
    UnitOfWork store("Fill");
    Transaction transaction(store);
    for (int number = 0; number < kAppointments; ++number) {
        ICalendarItem item;
        item.UniqueModelID = UniqueModelID::New();
        item.Subject = subjects[number % subjects.size()] + ' ' + QString::number(number % 500);
        item.Location = "Room " + QString::number(number % 40);
        item.CategoryID = 1 + number % 8;
        item.StartDateTime = windowStart.AddDays(random() % kWindowDays).AddMinutes(7 * 60 + 30 * (random() % 24));
        item.EndDateTime = item.StartDateTime.AddHours(1);
        store.CIExpanded.Insert(item);
    }
    auto window = store.CIExpandedSettings.Get();
    window.ExpandedStartDateTime = windowStart;
    window.ExpandedEndDateTime = windowStart.AddDays(kWindowDays);
    store.CIExpandedSettings.Update(window);
    transaction.Commit();
}

double ResidentMegabytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

class Bench : IViewNavigator
{
public:
    explicit Bench(const benchmark::State& state) : Bench(ApplicationViewType(state.range(0))) {}
    explicit Bench(ApplicationViewType type) : type_(type) {}

    void Open()
    {
        control_ = BaseViewControl::Create(type_, context_);
        item_ = static_cast<QQuickItem*>(
            host_.Create(control_->Source(), {{"viewModel", QVariant::fromValue(control_.get())},
                                              {"width", host_.Window().width()},
                                              {"height", host_.Window().height()}}));
    }

    void Close()
    {
        delete item_;
        control_.reset();
    }

    BaseViewControl& Control() { return *control_; }
    PagedViewControl& Paged() { return static_cast<PagedViewControl&>(*control_); }
    QQuickItem& Item() { return *item_; }
    Fennick::ScreenHost& Host() { return host_; }

    /// Draws a frame, which asks for the items, and another once they have come.
    void DrawWithItems()
    {
        DrawFrame();
        WaitForWorkers();
        DrawFrame();
    }

    /// The moment for which a person looks at a page.
    static void Rest()
    {
        QEventLoop loop;
        QTimer::singleShot(400, &loop, &QEventLoop::quit);
        loop.exec();
        WaitForWorkers();
    }

    void DrawFrame()
    {
        QCoreApplication::sendPostedEvents();
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&host_.Window(), &frame);
    }

private:
    void NavigateToView(ApplicationViewType, DateTime) override {}
    QCoro::Task<> NavigateToCalendarItem(UniqueModelID) override { co_return; }
    QCoro::Task<> NavigateToNewAppointment(bool, DateTime) override { co_return; }

    ApplicationViewType type_;
    ViewContext context_ = ViewContext::Create(BrevantApplication::Instance().GetModel(), *this);
    std::unique_ptr<BaseViewControl> control_;
    Fennick::ScreenHost host_;
    QQuickItem* item_ = nullptr;
};

/// Times `step`, and the frames after it, in a view that has come to rest.
void Measure(benchmark::State& state, const std::function<void(Bench&, int round)>& prepare,
             const std::function<void(Bench&, int round)>& step)
{
    Bench bench(state);
    bench.Open();
    int round = 0;
    double longest = 0;
    for (auto _ : state) {
        prepare(bench, round);
        Bench::Rest();
        QElapsedTimer timer;
        timer.start();
        step(bench, round++);
        bench.DrawWithItems();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds * 1000);
    }
    state.counters["longest_ms"] = longest;
    state.SetLabel(EnumName(bench.Control().ViewType()).toStdString());
}

void TurnPage(benchmark::State& state)
{
    Measure(
        state, [](Bench&, int) {},
        [](Bench& bench, int round) {
            bench.Paged().SetCurrentIndex(bench.Paged().CurrentIndex() + (round % 4 < 2 ? 1 : -1));
        });
}

/// To a view that was open before, at a date that it has not shown.
void SwitchView(benchmark::State& state)
{
    Measure(
        state, [](Bench& bench, int) { bench.Item().setVisible(false); },
        [](Bench& bench, int round) {
            bench.Control().PrepareView(Clock::Today().AddMonths(3 * round + 3));
            bench.Item().setVisible(true);
        });
}

void OpenViewFirstTime(benchmark::State& state)
{
    Measure(
        state, [](Bench& bench, int) { bench.Close(); }, [](Bench& bench, int) { bench.Open(); });
}

void PageThroughFiveYears(benchmark::State& state)
{
    Bench bench(state);
    bench.Open();
    Bench::Rest();
    const VirtualCollection& pages = *bench.Paged().Pages();
    for (auto _ : state) {
        for (int index = pages.IndexOf(Clock::Today().AddYears(-2)); index < pages.IndexOf(Clock::Today().AddYears(3));
             ++index) {
            bench.Paged().SetCurrentIndex(index);
            bench.DrawWithItems();
        }
    }
    state.counters["resident MB"] = ResidentMegabytes();
    state.SetLabel(EnumName(bench.Control().ViewType()).toStdString());
}

struct NoNavigation : IViewNavigator
{
    void NavigateToView(ApplicationViewType, DateTime) override {}
    QCoro::Task<> NavigateToCalendarItem(UniqueModelID) override { co_return; }
    QCoro::Task<> NavigateToNewAppointment(bool, DateTime) override { co_return; }
};

/// From a text typed into the search overlay to the frame that shows the results, over the whole calendar.
void Search(benchmark::State& state)
{
    const QStringList texts{"zebra", "Dentist 4", "room 17", "Swim", "Lunch with Anna 38"};
    NoNavigation navigation;
    SearchResultsView search(BrevantApplication::Instance().GetModel(), navigation);
    Bench bench(ApplicationViewType::Month);
    bench.Host().Create(Fennick::QmlFile("Quillon.Shell", "SearchOverlay"),
                        {{"viewModel", QVariant::fromValue(&search)},
                         {"width", bench.Host().Window().width()},
                         {"height", bench.Host().Window().height()}});
    int round = 0;
    double longest = 0;
    for (auto _ : state) {
        search.search({}, true);
        Bench::Rest();
        QElapsedTimer timer;
        timer.start();
        search.search(texts[round++ % texts.size()], true);
        bench.DrawWithItems();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds * 1000);
    }
    state.counters["longest_ms"] = longest;
    state.counters["results"] = double(search.Found()->Results().size());
}

/// The month stays open while the large feed has its first synchronisation on a worker, and an appointment of another
/// account is saved as the editor saves it, again as soon as it is stored. Gives the longest time for which the
/// window's thread did not come round to its events, the frames that it draws meanwhile included. Run it with the
/// render loop that the application chooses, by setting QSG_RENDER_LOOP to "threaded" where it would.
void SavedEditDuringFirstSync(benchmark::State& state)
{
    Model& model = BrevantApplication::Instance().GetModel();
    ApplicationSettings::Instance().HttpsOnly.Set(false);
    const LoopbackServer feedServer{
        [feed = HttpResponse::Text(LargeFeed(kAppointments))](const HttpRequest&) { return feed; }};
    AccountSecurityInfo subscription;
    subscription.ServerUrl = feedServer.Url("/feed.ics");
    const auto feed = AccountFactory::CreateAccount({}, AccountType::WebCal, subscription);
    model.AddNewAccount(feed);

    const auto service = std::make_shared<MemoryService>();
    const auto own = MemoryAccountFactory(service).Connect();
    model.AddNewAccount(own);
    UniqueModelID id;
    const QByteArray today = Clock::Today().AddHours(12).ToString("yyyy-MM-dd HH:mm").toUtf8();
    model.AddAppointment(own->GetCalendars().front(), Appointment("Lunch", today.constData()), id);
    IAppointment appointment = *model.GetAppointment(id);

    Bench bench(ApplicationViewType::Month);
    bench.Open();
    Bench::Rest();
    int edits = 0;
    int frames = 0;
    double longest = 0;
    bool saving = false;
    QQuickWindow& window = bench.Host().Window();
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; }, Qt::QueuedConnection);
    int added = 0;
    for (auto _ : state) {
        std::atomic<bool> synced = false;
        PostToWorker([&] {
            if (const auto results = model.Sync({}, SyncParam::ForAccount(feed)); results && !results->HasErrors())
                added = results->Added;
            synced = true;
        });
        QElapsedTimer sinceTick;
        sinceTick.start();
        QEventLoop loop;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
            if (synced)
                loop.quit();
            if (!saving) {
                saving = true;
                appointment.Subject = "Lunch " + QString::number(++edits);
                PostToWorker([&, saved = appointment] {
                    BrevantApplication::Instance().SaveAppointment(saved);
                    PostToGui([&] { saving = false; });
                });
            }
            sinceTick.restart();
        });
        tick.start(5);
        loop.exec();
    }
    WaitForWorkers();
    QCoreApplication::sendPostedEvents();
    if (added != kAppointments)
        state.SkipWithError("The feed was not received");
    state.counters["longest_stall_ms"] = longest;
    state.counters["edits"] = edits;
    state.counters["frames"] = frames;
}

constexpr int kDay = int(ApplicationViewType::Day);
constexpr int kMonth = int(ApplicationViewType::Month);
constexpr int kYear = int(ApplicationViewType::Year);

BENCHMARK(PageThroughFiveYears)->DenseRange(kDay, kMonth)->Iterations(1)->UseRealTime();
BENCHMARK(TurnPage)->DenseRange(kDay, kMonth)->Arg(kYear)->Iterations(8)->UseManualTime();
BENCHMARK(SwitchView)->DenseRange(kDay, kYear)->Iterations(6)->UseManualTime();
BENCHMARK(OpenViewFirstTime)->DenseRange(kDay, kYear)->Iterations(3)->UseManualTime();
BENCHMARK(Search)->Iterations(10)->UseManualTime();
// Last, as it adds the feed to the calendar.
BENCHMARK(SavedEditDuringFirstSync)->Iterations(1)->UseRealTime();

} // namespace
} // namespace Brevant

int main(int argc, char** argv)
{
    using namespace Brevant;
    if (argc == 2 && qstrcmp(argv[1], kStartOnceArgument) == 0)
        StartOnce(argc, argv);

    const QTemporaryDir home;
    qputenv("QUILLON_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // Draws on this thread, where it can be timed. The application's own choice is what the stalls are measured with.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);

    TimeoutLogger launchMessages;
    BrevantApplication::Init(launchMessages, false);
    FillStore();
    benchmark::RunSpecifiedBenchmarks();
    BrevantApplication::Shutdown();
}
