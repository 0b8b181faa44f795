#include "ui/editor/fields/FavoriteEmojiPickerVM.h"

#include "common/logging/QuillonAnalytics.h"
#include "common/settings/FavoriteEmojiSettings.h"

namespace Brevant {

void FavoriteEmojiPickerVM::refresh()
{
    QuillonAnalytics::TrackView(AnalyticsViewName::EmojiPicker);
    favoriteEmojis_ = FavoriteEmojiSettings::GetAll();
    Q_EMIT Changed();
}

void FavoriteEmojiPickerVM::selectEmoji(int index)
{
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::Emoji, AnalyticsEventAction::EmojiSelected);
    Q_EMIT Selected(favoriteEmojis_.value(index));
}

} // namespace Brevant
