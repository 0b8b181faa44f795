#pragma once

#include <QCoroTask>
#include <QObject>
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
/// there is one. An error is reported quietly and skips the rest, and so does the end of `owner`, whose window the
/// dialogs were shown over.
QCoro::Task<> ShowStartupDialogs(const QObject* owner, std::function<QCoro::Task<>(StartupDialog)> show);

} // namespace Brevant
