/*
 * Keeps a grid of emoji as separate string settings, one key for each position, with a built-in
 * table behind them. Coordinates become a row-by-row index first, so x = 1, y = 2 is index 9 and
 * key FavoriteEmoji_9.
 */
#include "common/settings/FavoriteEmojiSettings.h"

#include "common/errors/Exception.h"
#include "common/settings/ApplicationSettings.h"

#include <array>

namespace Brevant::FavoriteEmojiSettings {
namespace {

constexpr std::array<const char*, Total> kDefaults{
    "🏢", "🍴", "☕",
    "🚗", //
    "👶", "🐕", "🎥",
    "🎵", //
    "⚽", "🏀", "🏈",
    "💊", //
    "🌎", "🌴", "\u2708\uFE0F",
    "🎉",
};

QString KeyOf(int index)
{
    return "FavoriteEmoji_" + QString::number(index);
}

} // namespace

QString GetDefault(int index)
{
    if (index < 0 || index >= Total)
        throw ArgumentException("Unknown Favorite emoji " + QString::number(index));
    return kDefaults[index];
}

QString GetEmoji(int index)
{
    // GetDefault runs before the setting is read, so its range check guards this call as well:
    // index 16 throws whatever is stored.
    return ApplicationSettings::Instance().GetSetting(KeyOf(index), GetDefault(index));
}

QString GetEmoji(int x, int y)
{
    return GetEmoji(GetIndex(x, y));
}

QStringList GetAll()
{
    QStringList emojis;
    for (int index = 0; index < Total; ++index)
        emojis << GetEmoji(index);
    return emojis;
}

void SetEmoji(int index, const QString& value)
{
    ApplicationSettings::Instance().SetSetting(KeyOf(index), value);
}

void SetEmoji(int x, int y, const QString& value)
{
    SetEmoji(GetIndex(x, y), value);
}

} // namespace Brevant::FavoriteEmojiSettings
