#include "ui/accounts/AddAccountDialogBase.h"

#include "common/logging/QuillonAnalytics.h"

namespace Brevant {

AddAccountDialogBase::AddAccountDialogBase(const QString& view, Step step, AnalyticsViewName viewName)
    : Screen(Fennick::QmlFile("Quillon.Accounts", view)), stepNumber_(static_cast<int>(step))
{
    QuillonAnalytics::TrackView(viewName);
}

void AddAccountDialogBase::MakeWay()
{
    SetPlayAnimations(false);
    close();
}

} // namespace Brevant
