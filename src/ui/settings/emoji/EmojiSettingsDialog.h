#pragma once

#include "ui/kit/application/IMainPageHelper.h"
#include "ui/kit/screens/Screen.h"
#include "ui/settings/emoji/EmojiSettingsDialogVM.h"

namespace Brevant {

/// Emoji on or off, the birthday emoji and the favourites, each chosen in the emoji picker.
class EmojiSettingsDialog : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("EmojiSettingsDialog::Show opens it")
    Q_PROPERTY(Brevant::EmojiSettingsDialogVM* viewModel READ ViewModel CONSTANT)

public:
    /// `showEnable` offers the switch, as the settings do and the editor does not.
    EmojiSettingsDialog(Fennick::IMainPageHelper& mainPage, bool showEnable);

    /// Opens the dialog; it looks after itself.
    static void Show(Fennick::IMainPageHelper& mainPage, bool showEnable);

    EmojiSettingsDialogVM* ViewModel() { return &viewModel_; }

    Q_INVOKABLE void toggleEnableEmojis(bool enable);
    Q_INVOKABLE void chooseBirthdayEmoji();
    Q_INVOKABLE void chooseFavoriteEmoji(int index);

private:
    Fennick::IMainPageHelper& mainPage_;
    EmojiSettingsDialogVM viewModel_;
};

} // namespace Brevant
