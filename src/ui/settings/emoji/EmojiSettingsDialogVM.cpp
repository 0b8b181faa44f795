#include "ui/settings/emoji/EmojiSettingsDialogVM.h"

#include "common/logging/QuillonAnalytics.h"
#include "common/settings/ApplicationSettings.h"
#include "common/settings/FavoriteEmojiSettings.h"

namespace Brevant {

EmojiSettingsDialogVM::EmojiSettingsDialogVM(bool showEnable, QObject* parent)
    : QObject(parent), showEnable_(showEnable), favoriteEmojis_(FavoriteEmojiSettings::GetAll())
{
}

bool EmojiSettingsDialogVM::EnableEmojis() const
{
    return ApplicationSettings::Instance().EnableEmojis();
}

bool EmojiSettingsDialogVM::SetEnableEmojis(bool enable)
{
    auto& setting = ApplicationSettings::Instance().EnableEmojis;
    if (setting() == enable)
        return false;
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::Emoji, AnalyticsEventAction::EnableEmoji,
                                 enable ? "True" : "False");
    setting.Set(enable);
    Q_EMIT EnableEmojisChanged();
    return true;
}

QString EmojiSettingsDialogVM::BirthdayEmoji() const
{
    return ApplicationSettings::Instance().BirthdayEmoji();
}

void EmojiSettingsDialogVM::SetBirthdayEmoji(const QString& emoji)
{
    auto& setting = ApplicationSettings::Instance().BirthdayEmoji;
    if (setting() == emoji)
        return;
    setting.Set(emoji);
    Q_EMIT BirthdayEmojiChanged();
}

SelectEmojiDialogVM EmojiSettingsDialogVM::OnSelectBirthdayEmojiCommand()
{
    return SelectEmojiDialogVM([self = QPointer(this)](const QString& emoji) {
        if (self)
            self->SetBirthdayEmoji(emoji);
    });
}

SelectEmojiDialogVM EmojiSettingsDialogVM::OnSelectNewFavoriteEmojiCommand(int index)
{
    return SelectEmojiDialogVM([self = QPointer(this), index](const QString& emoji) {
        if (self)
            self->SetNewFavoriteEmoji(index, emoji);
    });
}

void EmojiSettingsDialogVM::SetNewFavoriteEmoji(int index, const QString& emoji)
{
    if (index < 0 || index >= favoriteEmojis_.size())
        return;
    FavoriteEmojiSettings::SetEmoji(index, emoji);
    favoriteEmojis_[index] = emoji;
    Q_EMIT FavoriteEmojisChanged();
}

} // namespace Brevant
