#pragma once

#include "ui/kit/screens/ScreenHost.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <memory>

namespace Fennick {

/// The view model of a dialog, side bar or banner, and the one way to show any of them.
///
/// Derive from it, name the QML file, and keep whatever the user decides in the view model:
///
///     class RenameDialog : public Fennick::Screen
///     {
///         Q_OBJECT
///         QML_ELEMENT
///         QML_UNCREATABLE("")
///     public:
///         RenameDialog() : Screen(Fennick::QmlFile("Quillon.Settings", "RenameDialogView")) {}
///         Q_INVOKABLE void accept(const QString& name) { NewName = name; close(); }
///         std::optional<QString> NewName;
///     };
///
/// The file's root is a `CustomDialogBaseControl`, a `SettingsBaseUserControl` or a `CustomMessageBaseControl`:
///
///     CustomDialogBaseControl {
///         id: root
///         required property RenameDialog viewModel
///         title: Localizer.text("Rename")
///         buttons: Button { text: Localizer.text("OK"); primary: true; onClicked: root.viewModel.accept(name.text) }
///         TextField { id: name; Layout.fillWidth: true }
///     }
///
/// Then wait for it, or let it look after itself:
///
///     RenameDialog dialog;
///     co_await dialog.ShowAndWait();
///     if (dialog.NewName) ...
///
///     Fennick::ShowDetached<RenameDialog>();
class Screen : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Screen(QUrl source);
    /// Removes a view that is still showing, at once and without `Closed`.
    ~Screen() override;

    /// Opens the view above those already open. Throws when there is no window or the file cannot be loaded.
    void Show();
    /// `Show`, completing once the view is gone. The screen must live until then.
    QCoro::Task<> ShowAndWait();
    /// Does nothing when it is not open.
    Q_INVOKABLE void close();

    /// False from the moment it begins to close.
    bool IsOpen() const { return open_; }
    /// Whether its back button closed it.
    bool WentBack() const { return wentBack_; }
    /// Off, a dialog appears and disappears at once, as the steps of a sequence should.
    void SetPlayAnimations(bool play);

Q_SIGNALS:
    /// The view is gone, whatever closed it.
    void Closed();
    /// Follows `Closed` when the back button closed it.
    void BackButtonClicked();

private Q_SLOTS:
    void OnBackButtonClicked() { wentBack_ = true; }
    void OnAboutToHide() { open_ = false; }
    void OnViewClosed();

private:
    void ApplyPlayAnimations();
    void Finish();

    QUrl source_;
    QPointer<QObject> view_;
    bool open_ = false;
    bool wentBack_ = false;
    bool playAnimations_ = true;
};

/// Shows a screen that nobody waits for; it is deleted after it has closed, or with the window.
void ShowDetached(std::unique_ptr<Screen> screen);

template <class T, class... Arguments>
T& ShowDetached(Arguments&&... arguments)
{
    auto screen = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& shown = *screen;
    ShowDetached(std::unique_ptr<Screen>(std::move(screen)));
    return shown;
}

} // namespace Fennick
