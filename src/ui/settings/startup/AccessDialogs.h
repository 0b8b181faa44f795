#pragma once

#include "common/logging/AnalyticsNames.h"
#include "ui/kit/screens/Screen.h"

namespace Brevant {

/// Tells what synchronising in the background brings. On this desktop that is the agent that the session starts,
/// and the link leads to the desktop's notification settings.
class LockScreenAccessDialog : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown at start-up")
    Q_PROPERTY(QString titleText READ TitleText CONSTANT)
    Q_PROPERTY(QString messageText READ MessageText CONSTANT)
    /// Whether the deployment names the desktop's settings page.
    Q_PROPERTY(bool hasSettingsLink READ HasSettingsLink CONSTANT)

public:
    LockScreenAccessDialog();

    /// Opens the desktop's settings and leaves the dialog open.
    Q_INVOKABLE void openSettings();

    static bool HasSettingsLink();

protected:
    struct Texts
    {
        QString Title, Message;
    };
    LockScreenAccessDialog(AnalyticsViewName view, Texts texts);

private:
    QString TitleText() const { return texts_.Title; }
    QString MessageText() const { return texts_.Message; }

    Texts texts_;
};

/// Tells that Quillon could not arrange to synchronise while its window is closed.
class BackgroundSyncPermissionDialog : public Brevant::LockScreenAccessDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown at start-up and by the synchronisation settings")

public:
    BackgroundSyncPermissionDialog();

    /// Opens the dialog; it looks after itself.
    static void Show();
};

} // namespace Brevant
