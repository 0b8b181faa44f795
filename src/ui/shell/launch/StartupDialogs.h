#pragma once

#include <QCoroTask>
#include <functional>

namespace Brevant {

enum class StartupDialog {
    NewFeatures,
    ArdelleIntegration,
    BackgroundSyncPermission,
    LockScreenAccess,
    FirstStartup,
    ChooseAccountType,
};

/// Shows the dialogs that are due at this start, each after the one before has closed, and then the maker's message if
/// there is one. An error is reported quietly and skips the rest.
QCoro::Task<> ShowStartupDialogs(std::function<QCoro::Task<>(StartupDialog)> show);

} // namespace Brevant
