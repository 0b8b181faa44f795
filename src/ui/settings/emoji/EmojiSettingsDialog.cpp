#include "ui/settings/emoji/EmojiSettingsDialog.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/settings/FavoriteEmojiSettings.h"
#include "ui/settings/emoji/SelectEmojiDialog.h"

namespace Brevant {

EmojiSettingsDialog::EmojiSettingsDialog(Fennick::IMainPageHelper& mainPage, bool showEnable)
    : Screen(Fennick::QmlFile("Quillon.Settings", "EmojiSettingsDialogView")),
      mainPage_(mainPage),
      viewModel_(showEnable)
{
    QuillonAnalytics::TrackView(AnalyticsViewName::EmojiOptionsDialog);
}

void EmojiSettingsDialog::Show(Fennick::IMainPageHelper& mainPage, bool showEnable)
{
    Fennick::ShowDetached<EmojiSettingsDialog>(mainPage, showEnable);
}

void EmojiSettingsDialog::toggleEnableEmojis(bool enable)
{
    try {
        if (viewModel_.SetEnableEmojis(enable))
            mainPage_.RestartAllViewsInstance();
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), true, "tglEnableEmojis_Toggled");
    }
}

void EmojiSettingsDialog::chooseBirthdayEmoji()
{
    try {
        // The views show the birthday emoji, so they are built anew after any pick.
        Fennick::ShowDetached<SelectEmojiDialog>(viewModel_.OnSelectBirthdayEmojiCommand(),
                                                 [&page = mainPage_] { page.RestartAllViewsInstance(); });
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), true, "btnBirthdayEmoji_Click");
    }
}

void EmojiSettingsDialog::chooseFavoriteEmoji(int index)
{
    if (index < 0 || index >= FavoriteEmojiSettings::Total)
        return;
    try {
        Fennick::ShowDetached<SelectEmojiDialog>(viewModel_.OnSelectNewFavoriteEmojiCommand(index), nullptr);
    } catch (...) {
        GlobalExceptionHandler::HandleUnexpectedError(std::current_exception(), true, "FavoriteEmoji_Click");
    }
}

} // namespace Brevant
