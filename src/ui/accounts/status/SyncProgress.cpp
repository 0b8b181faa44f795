#include "ui/accounts/status/SyncProgress.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/locks/ReEntryLocker.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/web/QuillonUrl.h"
#include "common/web/WebBrowser.h"
#include "control/BrevantApplication.h"
#include "ui/accounts/AccountTypeVM.h"
#include "ui/accounts/status/SyncResultDialog.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

#include <algorithm>

namespace Brevant {
namespace {

constexpr std::chrono::seconds kSuccessShownFor{3};
constexpr int kSyncsPerDeprecationNotice = 6;

void Dismiss(const QPointer<SyncMessage>& message)
{
    if (message)
        message->close();
}

QCoro::Task<> ShowDeprecationNotice()
{
    using namespace Fennick::QuillonMessageDialog;
    const QString text = Localizer::GetString("MicrosoftAccountDeprecatedDescription");
    const QString title = Localizer::GetString("MicrosoftAccountDeprecatedTitle");
    const QString helpUrl = QuillonUrl::FaqUpgradeMicrosoftApi();
    if (helpUrl.isEmpty()) {
        co_await ShowOKDialog(text, title);
        co_return;
    }
    auto wantsMore =
        ShowAlert(text, title, Localizer::GetString("btnLearnMore"), Localizer::GetString("btnClose\\Content"));
    if (co_await wantsMore)
        WebBrowser::OpenUrl(helpUrl);
}

} // namespace

SyncProgress::SyncProgress(BrevantApplication& application)
    : application_(application), manager_(application.GetModel())
{
    linger_.setSingleShot(true);
    linger_.setInterval(kSuccessShownFor);
    connect(&linger_, &QTimer::timeout, this, &SyncProgress::changed);
    connect(&view_, &SyncProgressView::isSyncingChanged, this, &SyncProgress::OnSyncingChanged);
    syncFinished_ =
        SubscribeOnGui(application.SyncFinished, this, std::bind_front(&SyncProgress::OnSyncFinished, this));
    // What the open application made anew as a day began is told as a synchronisation tells it.
    newDayMessages_ =
        SubscribeOnGui(application.GetModel().NewDayMessages, this, [this](const AllSyncResults& results) {
            try {
                UpdateNotice(results, true);
            } catch (...) {
                GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), false);
            }
        });
}

void SyncProgress::showResults()
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [this] {
            if (const auto results = application_.GetModel().LastSyncResults())
                Fennick::ShowDetached<SyncResultDialog>(*results);
        },
        "btnSyncStatus_Click");
}

QString SyncProgress::StatusText() const
{
    return IsSyncing() ? Localizer::GetString("Syncing") : view_.SyncResultMessage();
}

bool SyncProgress::IsShown() const
{
    return IsSyncing() || HasErrors() || (linger_.isActive() && !StatusText().isEmpty());
}

void SyncProgress::OnSyncingChanged()
{
    linger_.start();
    Q_EMIT changed();
}

void SyncProgress::OnSyncFinished(const AllSyncResults& results)
{
    try {
        UpdateSyncErrorMessage(results);
        UpdateNotice(results);
        UpdateAccountErrorMessages(results);
        CountDeprecatedAccountSync();
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), false);
    }
}

void SyncProgress::UpdateSyncErrorMessage(const AllSyncResults& results)
{
    Dismiss(syncErrorMessage_);
    if (results.AllSyncResultCode != AllSyncResultCode::AccountErrors)
        return;
    syncErrorMessage_ =
        &Fennick::ShowDetached<SyncMessage>(Localizer::GetString("SyncCompletedWithErrors", results.AllErrors().size()),
                                            Localizer::GetString("btnView\\Content"));
    connect(syncErrorMessage_, &SyncMessage::ActionChosen, this, &SyncProgress::showResults);
}

void SyncProgress::UpdateNotice(const AllSyncResults& results, bool addsToUnread)
{
    if (results.AllMessages().empty())
        return;
    // A notice still shown has not been read: what follows joins it instead of taking its place.
    AllSyncResults told = results;
    if (addsToUnread && notice_) {
        told = noticeResults_;
        told.AddSubResult(results);
    }
    Dismiss(notice_);
    noticeResults_ = told;
    const std::vector<SyncResultError> messages = told.AllMessages();
    const QString text = messages.size() == 1 ? messages.front().ErrorMessage
                                              : Localizer::GetString("SyncCompletedWithMessages", messages.size());
    notice_ = &Fennick::ShowDetached<SyncMessage>(text, Localizer::GetString("btnView\\Content"));
    connect(notice_, &SyncMessage::ActionChosen, this, [told] {
        ReEntryLocker::ExecuteWithExceptionHandling([&] { Fennick::ShowDetached<SyncResultDialog>(told); },
                                                    "btnSyncNotice_Click");
    });
}

void SyncProgress::UpdateAccountErrorMessages(const AllSyncResults& results)
{
    for (const AccountSyncResult& result : results.AccountSyncResults) {
        const std::shared_ptr<IAccount> account = result.Account.lock();
        if (!account)
            continue;
        const QUuid accountID = account->AccountID();
        QPointer<SyncMessage>& message = accountErrorMessages_[accountID];
        Dismiss(message);
        if (result.AccountSyncResultCode != AccountSyncResultCode::AuthorizationError)
            continue;

        message = &Fennick::ShowDetached<SyncMessage>(
            Localizer::GetString("AuthorizationErrorInAccount", AccountTypeVM{account->AccountType()}.Title(),
                                 account->ProviderAccountEMail()),
            Localizer::GetString("btnRepair\\Content"));
        connect(message, &SyncMessage::ActionChosen, this, [this, accountID] {
            // It may have been removed while the banner was showing.
            if (const auto stored = application_.GetModel().GetAccount(accountID))
                Q_EMIT RepairRequested(stored);
        });
    }
}

void SyncProgress::CountDeprecatedAccountSync()
{
    const auto accounts = application_.GetModel().Accounts();
    if (std::ranges::count(accounts, AccountType::Microsoft, &IAccount::AccountType) == 0)
        return;
    const Setting<int>& count = ApplicationSettings::Instance().ShowMSDeprecatedAPI;
    count.Set(count() + 1);
    if (count() % kSyncsPerDeprecationNotice == 0)
        StartDetached(ShowDeprecationNotice());
}

} // namespace Brevant
