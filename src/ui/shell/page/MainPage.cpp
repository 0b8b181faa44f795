#include "ui/shell/page/MainPage.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/locks/ReEntryLocker.h"
#include "common/logging/Logger.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/time/ApplicationDates.h"
#include "common/web/TarnLauncher.h"
#include "control/BrevantApplication.h"
#include "control/appointments/AppointmentDrafts.h"
#include "model/Model.h"
#include "ui/kit/screens/QuillonMessageDialog.h"
#include "ui/kit/theme/Theme.h"
#include "ui/shell/overlays/BirthdayControl.h"

namespace Brevant {
namespace {

void Track(AnalyticsEventAction action)
{
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, action);
}

DateTime StartOf(const CalendarItemDetails& item)
{
    return std::visit([](const ICalendarItemFields& fields) { return fields.StartDateTime; }, item);
}

} // namespace

MainPage::MainPage(BrevantApplication& application)
    : application_(application), views_(application, *this), filter_(application), menuBadge_(application.GetModel())
{
    const auto& settings = ApplicationSettings::Instance();
    SetBackgroundImageUri(QuillonTheming::ParseBackground(settings.BackgroundImageUri()));
    MenuBadgeVM()->SetHamburgerMenuVisibility(settings.SettingsMenuVisible());
    connect(&dayTransitions_, &Fennick::DayTransitionNotifier::NewDayEntered, this, &MainPage::OnNewDayEntered);
    connect(&syncProgress_, &SyncProgress::RepairRequested, &destinations_.Accounts(), &AccountDialogs::ShowReconnect);
}

void MainPage::FollowAccounts()
{
    if (!accountWatch_.empty())
        return;
    Model& model = application_.GetModel();
    // An account joins before its first synchronisation, and leaves with an update of everything.
    accountWatch_.push_back(SubscribeOnGui(model.IsSyncingChanged, this, [this] { CountAccounts(); }));
    accountWatch_.push_back(SubscribeOnGui(model.ModelUpdated, this, [this](const UpdateRange&) { CountAccounts(); }));
    CountAccounts();
}

void MainPage::CountAccounts()
{
    const bool needsAccount = application_.GetModel().Accounts().empty();
    if (std::exchange(needsAccount_, needsAccount) != needsAccount)
        Q_EMIT needsAccountChanged();
}

void MainPage::addAccount()
{
    StartDetached([](QPointer<MainPage> page) -> QCoro::Task<> {
        co_await page->destinations_.Accounts().ShowChooseAccountType();
        if (page)
            page->CountAccounts();
    }(this));
}

DateTime MainPage::ProposedStart(DateTime day, DateTime now)
{
    return day.Date().WithKind(DateTimeKind::Local).AddHours(now.Hour()).AddMinutes((now.Minute() / 15 + 1) * 15);
}

QCoro::Task<std::optional<DateTime>> MainPage::OpenCalendarItem(UniqueModelID id)
{
    const auto read = [&model = application_.GetModel(), id] { return model.GetCalendarItem(id); };
    auto load = OnWorker(this, read);
    std::optional<CalendarItemDetails> item = co_await load;

    if (item && std::holds_alternative<IAppointment>(*item) && destinations_.IsEditorOpen()) {
        if (const bool left = co_await destinations_.LeaveEditor(); !left)
            co_return std::nullopt;
        // Leaving may have saved this very appointment.
        auto reload = OnWorker(this, read);
        item = co_await reload;
    }
    if (!item) {
        Logger::LogError("CalendarItem NULL???");
        co_return std::nullopt;
    }

    if (const auto* appointment = std::get_if<IAppointment>(&*item))
        co_await destinations_.OpenAppointment(*appointment);
    else if (const auto* birthday = std::get_if<Birthday>(&*item))
        OpenBirthday(*birthday);
    else if (std::get<ICalendarItem>(*item).CalendarItemType == CalendarItemType::Task)
        LaunchArdelle("?Action=OpenTask&ID=" + id.ID.toString(QUuid::WithoutBraces));
    co_return StartOf(*item);
}

QCoro::Task<> MainPage::NavigateToNewAppointment(IAppointment appointment)
{
    auto read = OnWorker(this, [&application = application_] { return application.GetAddNewCalendars(); });
    const std::vector<CalendarView> calendars = co_await read;
    if (destinations_.IsEditorOpen())
        co_return;
    if (calendars.empty()) {
        auto notice = Fennick::QuillonMessageDialog::ShowOKDialog(Localizer::GetString("NoCalendarsAvailableForAdd"));
        co_await notice;
        co_return;
    }
    co_await destinations_.OpenAppointment(appointment);
    Track(AnalyticsEventAction::UIAddNewAppointment);
}

void MainPage::NavigateToView(ApplicationViewType view, DateTime dt)
{
    views_.ActivateView(view, dt, true);
}

QCoro::Task<> MainPage::NavigateToCalendarItem(UniqueModelID id)
{
    co_await OpenCalendarItem(id);
}

QCoro::Task<> MainPage::NavigateToNewAppointment(bool wholeDay, DateTime start)
{
    return NavigateToNewAppointment(GetNewAppointment(wholeDay, start));
}

void MainPage::ResetFirstDayOfWeek()
{
    ApplicationDates::Reset();
    RestartAllViewsInstance();
}

void MainPage::SetBackgroundImageUri(QuillonTheming::BackgroundPicture picture)
{
    Fennick::Theme::Instance().SetBackgroundPicture(picture);
}

void MainPage::toggleMenu()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] {
            const bool visible = !MenuBadgeVM()->HamburgerMenuVisibility();
            MenuBadgeVM()->SetHamburgerMenuVisibility(visible);
            ApplicationSettings::Instance().SettingsMenuVisible.Set(visible);
        },
        "OnMenuClicked");
}

void MainPage::goToToday()
{
    if (destinations_.IsEditorOpen() || IsBirthdayOpen() || views_.Current() == ViewSwitcher::Search)
        return;
    ReEntryLocker::ExecuteWithExceptionHandling([&] { views_.NavigateToDate(Clock::Now()); }, "OnTodayClicked");
    Track(AnalyticsEventAction::UIToday);
}

void MainPage::addAppointment()
{
    ReEntryLocker::ExecuteWithExceptionHandlingAsync(
        [this] {
            const DateTime day = views_.GetActiveControl().GetAddAppointmentDateTime();
            return NavigateToNewAppointment(false, ProposedStart(day, Clock::Now()));
        },
        "OnAddClicked");
}

void MainPage::addTask()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] {
            const DateTime day = views_.GetActiveControl().GetAddAppointmentDateTime();
            LaunchArdelle("?Action=AddTask&Date=" + day.ToString("yyyy-MM-dd"));
        },
        "OnAddClicked");
}

void MainPage::openTasks()
{
    Track(AnalyticsEventAction::LaunchArdelle);
    ReEntryLocker::ExecuteWithExceptionHandling([&] { LaunchArdelle("?Action=OpenApp"); }, "OnTasksClicked");
}

void MainPage::showPrintDialog()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] {
            const BaseViewControl& view = views_.GetActiveControl();
            const auto [firstDay, lastDay] = view.GetViewDateRange();
            destinations_.ShowPrintDialog(view.ViewType(), firstDay, lastDay);
        },
        "OnPrintClicked", false);
}

void MainPage::showSettings()
{
    ReEntryLocker::ExecuteWithExceptionHandling([&] { destinations_.ShowMainSettings(); }, "OnSettingsClicked");
}

void MainPage::synchronise()
{
    ReEntryLocker::ExecuteWithExceptionHandling([&] { application_.StartSync(SyncParam(SyncReason::UserRefresh)); },
                                                "OnSyncClicked");
    Track(AnalyticsEventAction::UIStartSync);
}

void MainPage::windowWidthChanged(int width)
{
    if (width < Fennick::Theme::kNarrowWidth && views_.GetActiveControl().ViewType() != ApplicationViewType::List)
        views_.show(ViewSwitcher::List);
}

bool MainPage::mayCloseWindow()
{
    if (!destinations_.IsEditorOpen())
        return true;
    ReEntryLocker::ExecuteWithExceptionHandlingAsync([this] { return LeaveEditorAndClose(); }, "CloseWindow");
    return false;
}

QCoro::Task<> MainPage::LeaveEditorAndClose()
{
    if (const bool left = co_await destinations_.LeaveEditor(); left)
        QMetaObject::invokeMethod(this, &MainPage::closeWindowRequested, Qt::QueuedConnection);
}

void MainPage::OpenBirthday(const Birthday& birthday)
{
    if (birthdayControl_)
        birthdayControl_->close();
    const auto account = application_.GetModel().GetAccount(birthday.Contact.AccountID);
    birthdayControl_ = &Fennick::ShowDetached<BirthdayControl>(BirthdayViewItem::From(birthday, account.get()));
    QuillonAnalytics::TrackView(AnalyticsViewName::BirthdayView);
}

bool MainPage::IsBirthdayOpen() const
{
    return birthdayControl_ && birthdayControl_->IsOpen();
}

void MainPage::LaunchArdelle(const QString& arguments)
{
    if (TarnLauncher::IsArdelleInstalled())
        TarnLauncher::LaunchArdelle(arguments);
    else
        destinations_.ShowArdellePromotion();
}

// The editor is no part of the views, so what is being typed at midnight stays. The series that repeat within a day
// keep the occurrences about today, which the model makes anew and then announces, so that the views refill again.
void MainPage::OnNewDayEntered()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] {
            application_.FollowNewDay();
            ApplicationDates::Reset();
            RestartAllViewsInstance();
            if (ApplicationSettings::Instance().FollowCurrentDay())
                goToToday();
        },
        "NewDayEntered");
}

} // namespace Brevant
