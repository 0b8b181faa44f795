#include "viewmodels/status/SyncProgressViewModelManager.h"

#include "common/async/Worker.h"
#include "common/text/Localizer.h"
#include "model/ModelBase.h"

namespace Brevant {
namespace {

QString GetSyncResultMessage(const AllSyncResults& results)
{
    switch (results.AllSyncResultCode) {
    case AllSyncResultCode::Succes:
        return results.SubSyncResults.empty() ? QString() : Localizer::GetString("SyncCompleted");
    case AllSyncResultCode::NoNetwork: return Localizer::GetString("NoNetworkAvailable");
    case AllSyncResultCode::NoInternet: return Localizer::GetString("NoInternetAvailable");
    case AllSyncResultCode::AccountErrors:
        return Localizer::GetString("SyncCompletedWithErrors", results.AllErrors().size());
    case AllSyncResultCode::Cancelled: return Localizer::GetString("SyncCancelled");
    }
    return {};
}

} // namespace

void SyncProgressView::SetSyncing(bool isSyncing)
{
    SetProperty(isSyncing_, isSyncing, &SyncProgressView::isSyncingChanged);
}

void SyncProgressView::SetResults(const AllSyncResults& results)
{
    SetProperty(syncResultErrors_, results.AllSyncResultCode != AllSyncResultCode::Succes,
                &SyncProgressView::syncResultErrorsChanged);
    SetProperty(syncResultMessage_, GetSyncResultMessage(results), &SyncProgressView::syncResultMessageChanged);
}

SyncProgressViewModelManager::SyncProgressViewModelManager(ModelBase& model)
{
    // The state is read where it changes, so that a synchronisation too short for the GUI to catch is still seen.
    isSyncingChanged_ = model.IsSyncingChanged.Subscribe([&model, view = QPointer(&viewModel_)] {
        PostToGui([view, isSyncing = model.IsSyncing()] {
            if (view)
                view->SetSyncing(isSyncing);
        });
    });
    lastSyncResultsChanged_ = SubscribeOnGui(model.LastSyncResultsChanged, &viewModel_, [this, &model] {
        if (const auto results = model.LastSyncResults())
            viewModel_.SetResults(*results);
    });
    viewModel_.SetSyncing(model.IsSyncing());
}

} // namespace Brevant
