#include "ui/accounts/status/SyncResultDialog.h"

#include "common/locks/ReEntryLocker.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/text/Localizer.h"
#include "platform/Clipboard.h"

#include <algorithm>
#include <iterator>

namespace Brevant {

SyncResultDialog::SyncResultDialog(const AllSyncResults& results)
    : Screen(Fennick::QmlFile("Quillon.Accounts", "SyncResultView")),
      succeeded_(results.AllSyncResultCode == AllSyncResultCode::Succes),
      resultText_(Localizer::GetString("SyncResultCode" + EnumName(results.AllSyncResultCode))),
      added_(results.Added),
      updated_(results.Updated),
      deleted_(results.Deleted),
      errors_(results.AllErrors())
{
    const size_t errorCount = errors_.size();
    std::ranges::move(results.AllMessages(), std::back_inserter(errors_));
    const bool hasMessages = errors_.size() > errorCount;
    errorsTitle_ = Localizer::GetString(errorCount == 0 ? "txtMessages\\Text"
                                        : hasMessages   ? "txtErrorsAndMessages\\Text"
                                                        : "txtErrors\\Text");
    QuillonAnalytics::TrackView(AnalyticsViewName::SyncResultsDialog);
}

void SyncResultDialog::viewDetails(int error)
{
    ReEntryLocker::ExecuteWithExceptionHandling(
        [&] { Fennick::ShowDetached<SyncResultErrorDialog>(errors_.at(error)); }, "btnViewDetails_Click");
}

QVariantList SyncResultDialog::Errors() const
{
    QVariantList rows;
    for (const SyncResultError& error : errors_)
        rows.append(QVariantMap{{"step", error.SyncResultName}, {"message", error.ErrorMessage.simplified()}});
    return rows;
}

SyncResultErrorDialog::SyncResultErrorDialog(SyncResultError error)
    : Screen(Fennick::QmlFile("Quillon.Accounts", "SyncResultErrorView")), error_(std::move(error))
{
}

bool SyncResultErrorDialog::copy() const
{
    return Clipboard::SetText(error_.ErrorMessage + "\n\n" + error_.Details);
}

} // namespace Brevant
