#pragma once

#include "common/async/Event.h"
#include "common/binding/BindableBase.h"

#include <QtQml/qqmlregistration.h>

namespace Brevant {

class ModelBase;
struct AllSyncResults;

/// Whether a synchronisation runs, and how the last one ended.
class SyncProgressView : public BindableBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application has the only one")
    Q_PROPERTY(bool isSyncing READ IsSyncing NOTIFY isSyncingChanged)
    Q_PROPERTY(bool syncResultErrors READ SyncResultErrors NOTIFY syncResultErrorsChanged)
    Q_PROPERTY(QString syncResultMessage READ SyncResultMessage NOTIFY syncResultMessageChanged)

public:
    bool IsSyncing() const { return isSyncing_; }
    bool SyncResultErrors() const { return syncResultErrors_; }
    const QString& SyncResultMessage() const { return syncResultMessage_; }

    void SetSyncing(bool isSyncing);
    void SetResults(const AllSyncResults& results);

Q_SIGNALS:
    void isSyncingChanged();
    void syncResultErrorsChanged();
    void syncResultMessageChanged();

private:
    bool isSyncing_ = false;
    bool syncResultErrors_ = false;
    QString syncResultMessage_;
};

/// Mirrors a model's synchronisation on the GUI thread.
class SyncProgressViewModelManager
{
public:
    explicit SyncProgressViewModelManager(ModelBase& model);

    SyncProgressView& ViewModel() { return viewModel_; }

private:
    SyncProgressView viewModel_;
    EventSubscription isSyncingChanged_;
    EventSubscription lastSyncResultsChanged_;
};

} // namespace Brevant
