#include "ui/shell/page/ViewSwitcher.h"

#include "common/locks/ReEntryLocker.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/settings/Setting.h"
#include "common/time/Clock.h"
#include "control/BrevantApplication.h"
#include "ui/kit/screens/ScreenHost.h"
#include "ui/shell/overlays/InvitationsView.h"
#include "ui/shell/overlays/SearchResultsView.h"

#include <QQmlEngine>

namespace Brevant {
namespace {

const Setting<QString> kLastOpenedView("LastOpenedView", QString());

constexpr AnalyticsViewName kAnalyticsNames[] = {AnalyticsViewName::DayView,    AnalyticsViewName::WeekView,
                                                 AnalyticsViewName::MonthView,  AnalyticsViewName::ListView,
                                                 AnalyticsViewName::YearView,   AnalyticsViewName::Search,
                                                 AnalyticsViewName::Invitations};

} // namespace

ViewSwitcher::ViewSwitcher(BrevantApplication& application, IViewNavigator& navigator)
    : application_(application), navigator_(navigator), context_(ViewContext::Create(application.GetModel(), navigator))
{
    for (ViewSlot& slot : slots_)
        QQmlEngine::setObjectOwnership(&slot, QQmlEngine::CppOwnership);
    const auto lastView = ParseEnum<ApplicationViewType>(kLastOpenedView());
    ActivateView(lastView.value_or(ApplicationViewType::Month), Clock::Now(), true);
}

ApplicationViewType ViewSwitcher::GetViewFromDuration(TimeSpan duration)
{
    if (duration > TimeSpan::FromDays(7))
        return ApplicationViewType::Month;
    return duration > TimeSpan::FromDays(1) ? ApplicationViewType::Week : ApplicationViewType::Day;
}

BaseViewControl& ViewSwitcher::GetActiveControl() const
{
    return *static_cast<BaseViewControl*>(slots_[static_cast<Content>(activeView_)].ViewModel());
}

void ViewSwitcher::ActivateView(ApplicationViewType view, DateTime dt, bool animate)
{
    const auto content = static_cast<Content>(view);
    if (auto* existing = static_cast<BaseViewControl*>(slots_[content].ViewModel())) {
        existing->PrepareView(dt);
    } else {
        auto control = BaseViewControl::Create(view, *context_);
        control->PrepareView(dt);
        const QUrl source = control->Source();
        slots_[content].Fill(std::move(control), source);
    }
    activeView_ = view;
    SetCurrent(content);
    if (animate && content != List)
        Q_EMIT entranceRequested();
    if (kLastOpenedView() != EnumName(view))
        kLastOpenedView.Set(EnumName(view));
}

void ViewSwitcher::NavigateToDate(DateTime date, std::optional<TimeSpan> duration)
{
    ActivateView(duration ? GetViewFromDuration(*duration) : activeView_, date, false);
}

void ViewSwitcher::RestartAllViews()
{
    const DateTime date = GetActiveControl().GetSelectedDateTime();
    for (ViewSlot& slot : slots_)
        slot.Clear();
    context_.emplace(ViewContext::Create(application_.GetModel(), navigator_));
    ActivateView(activeView_, date, false);
}

void ViewSwitcher::show(Content content)
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] {
            if (content == current_)
                return;
            if (content == Search)
                ActivateSearchView();
            else if (content == Invitations)
                ActivateInviteView();
            else
                ActivateView(static_cast<ApplicationViewType>(content), GetActiveControl().GetSelectedDateTime(), true);
        },
        "ShowView");
}

void ViewSwitcher::closeOverlay()
{
    ReEntryLocker::ExecuteWithExceptionHandling([&] { SetCurrent(static_cast<Content>(activeView_)); }, "CloseOverlay");
}

void ViewSwitcher::ActivateSearchView()
{
    auto search = std::make_unique<SearchResultsView>(application_.GetModel(), navigator_);
    connect(search.get(), &SearchResultsView::closeRequested, this, &ViewSwitcher::closeOverlay);
    slots_[Search].Fill(std::move(search), Fennick::QmlFile("Quillon.Shell", "SearchOverlay"));
    SetCurrent(Search);
}

void ViewSwitcher::ActivateInviteView()
{
    if (!slots_[Invitations].ViewModel()) {
        auto invitations = std::make_unique<InvitationsView>(application_, navigator_);
        connect(invitations.get(), &InvitationsView::closeRequested, this, &ViewSwitcher::closeOverlay);
        connect(invitations.get(), &InvitationsView::DateRequested, this, &ViewSwitcher::NavigateToDate);
        slots_[Invitations].Fill(std::move(invitations), Fennick::QmlFile("Quillon.Shell", "InvitationsOverlay"));
    }
    SetCurrent(Invitations);
}

void ViewSwitcher::SetCurrent(Content content)
{
    QuillonAnalytics::TrackView(kAnalyticsNames[content]);
    if (content != Search)
        slots_[Search].Clear();
    if (std::exchange(current_, content) != content)
        Q_EMIT currentChanged();
}

} // namespace Brevant
