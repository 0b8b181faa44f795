#pragma once

#include "ui/accounts/status/SyncProgress.h"
#include "ui/kit/application/DayTransitionNotifier.h"
#include "ui/kit/application/IMainPageHelper.h"
#include "ui/shell/Destinations.h"
#include "ui/shell/page/CategoryFilter.h"
#include "ui/shell/page/ViewSwitcher.h"
#include "viewmodels/status/MenuBadgeViewModelManager.h"

#include <QPointer>

namespace Fennick {
class Screen;
}

namespace Brevant {

struct Birthday;

/// The view model of the window: its commands, and the way from the views to the editor and the birthday card.
class MainPage : public QObject, public IViewNavigator, public Fennick::IMainPageHelper
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the only one")
    Q_PROPERTY(Brevant::ViewSwitcher* views READ QmlViews CONSTANT)
    Q_PROPERTY(Brevant::CategoryFilter* filter READ Filter CONSTANT)
    Q_PROPERTY(Brevant::MenuBadgeViewModel* menuBadge READ MenuBadgeVM CONSTANT)
    Q_PROPERTY(Brevant::SyncProgress* syncProgress READ GetSyncProgress CONSTANT)
    Q_PROPERTY(bool needsAccount READ NeedsAccount NOTIFY needsAccountChanged)

public:
    explicit MainPage(BrevantApplication& application);

    /// The day at the quarter of an hour that follows `now`, which may take it past midnight.
    static DateTime ProposedStart(DateTime day, DateTime now);

    ViewSwitcher& Views() { return views_; }
    Destinations& GetDestinations() { return destinations_; }
    Fennick::DayTransitionNotifier& DayTransitions() { return dayTransitions_; }

    /// Opens an item where it belongs and gives its start; nothing when it is gone or the user keeps the editor open.
    QCoro::Task<std::optional<DateTime>> OpenCalendarItem(UniqueModelID id);
    /// Dropped while the editor is open.
    QCoro::Task<> NavigateToNewAppointment(IAppointment appointment);

    void NavigateToView(ApplicationViewType view, DateTime dt) override;
    QCoro::Task<> NavigateToCalendarItem(UniqueModelID id) override;
    QCoro::Task<> NavigateToNewAppointment(bool wholeDay, DateTime start) override;

    void ResetViewInstance() override { Q_EMIT viewFocusRequested(); }
    void RestartAllViewsInstance() override { views_.RestartAllViews(); }
    void ResetFirstDayOfWeek() override;
    void SetBackgroundImageUri(QuillonTheming::BackgroundPicture picture) override;

    /// From now on, while no account is connected, the calendar says how to add one. The start-up dialogs, which
    /// offer that first, have had their turn by then.
    void FollowAccounts();
    /// Whether the calendar stands empty for want of an account.
    bool NeedsAccount() const { return needsAccount_; }
    Q_INVOKABLE void addAccount();

    Q_INVOKABLE void toggleMenu();
    Q_INVOKABLE void goToToday();
    Q_INVOKABLE void addAppointment();
    Q_INVOKABLE void addTask();
    Q_INVOKABLE void openTasks();
    Q_INVOKABLE void showPrintDialog();
    Q_INVOKABLE void showSettings();
    Q_INVOKABLE void synchronise();
    /// Only the list fits a narrow window. It stays when the window widens again.
    Q_INVOKABLE void windowWidthChanged(int width);
    /// False while the editor is open; `closeWindowRequested` follows if the user leaves it.
    Q_INVOKABLE bool mayCloseWindow();

Q_SIGNALS:
    void needsAccountChanged();
    void viewFocusRequested();
    void closeWindowRequested();

private:
    ViewSwitcher* QmlViews() { return &views_; }
    CategoryFilter* Filter() { return &filter_; }
    MenuBadgeViewModel* MenuBadgeVM() { return &menuBadge_.ViewModel(); }
    SyncProgress* GetSyncProgress() { return &syncProgress_; }

    void OpenBirthday(const Birthday& birthday);
    bool IsBirthdayOpen() const;
    void LaunchArdelle(const QString& arguments);
    void OnNewDayEntered();
    void CountAccounts();
    QCoro::Task<> LeaveEditorAndClose();

    BrevantApplication& application_;
    Destinations destinations_{*this};
    ViewSwitcher views_;
    CategoryFilter filter_;
    MenuBadgeViewModelManager menuBadge_;
    SyncProgress syncProgress_{application_};
    Fennick::DayTransitionNotifier dayTransitions_;
    QPointer<Fennick::Screen> birthdayControl_;
    bool needsAccount_ = false;
    std::vector<EventSubscription> accountWatch_;
};

} // namespace Brevant
