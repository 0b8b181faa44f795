#pragma once

#include "model/sync/SyncResult.h"
#include "ui/accounts/status/SyncMessage.h"
#include "viewmodels/status/SyncProgressViewModelManager.h"

#include <QTimer>
#include <QUuid>
#include <map>

namespace Brevant {

class BrevantApplication;
class IAccount;

/// The state of synchronisation in the top bar, and the banners that follow one that failed. A banner lasts until
/// the user closes it or a later synchronisation outdates it, so they never pile up. One that tells of edits that ended
/// otherwise than the user made them is outdated only by the next such one.
class SyncProgress : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main page has the only one")
    Q_PROPERTY(bool isSyncing READ IsSyncing NOTIFY changed)
    Q_PROPERTY(bool hasErrors READ HasErrors NOTIFY changed)
    Q_PROPERTY(QString statusText READ StatusText NOTIFY changed)
    /// While it synchronises, for a moment after a success, and for as long as an error stands.
    Q_PROPERTY(bool isShown READ IsShown NOTIFY changed)

public:
    explicit SyncProgress(BrevantApplication& application);

    /// Does nothing before the first synchronisation has ended.
    Q_INVOKABLE void showResults();

Q_SIGNALS:
    void RepairRequested(const std::shared_ptr<Brevant::IAccount>& account);
    void changed();

private:
    bool IsSyncing() const { return view_.IsSyncing(); }
    bool HasErrors() const { return !IsSyncing() && view_.SyncResultErrors(); }
    QString StatusText() const;
    bool IsShown() const;

    void OnSyncingChanged();
    void OnSyncFinished(const AllSyncResults& results);
    void UpdateSyncErrorMessage(const AllSyncResults& results);
    /// `addsToUnread`: joins a notice that is still shown.
    void UpdateNotice(const AllSyncResults& results, bool addsToUnread = false);
    void UpdateAccountErrorMessages(const AllSyncResults& results);
    void CountDeprecatedAccountSync();

    BrevantApplication& application_;
    SyncProgressViewModelManager manager_;
    const SyncProgressView& view_ = manager_.ViewModel();
    QTimer linger_;
    QPointer<SyncMessage> syncErrorMessage_;
    QPointer<SyncMessage> notice_;
    /// What `notice_` tells of.
    AllSyncResults noticeResults_;
    std::map<QUuid, QPointer<SyncMessage>> accountErrorMessages_;
    EventSubscription syncFinished_;
    EventSubscription newDayMessages_;
};

} // namespace Brevant
