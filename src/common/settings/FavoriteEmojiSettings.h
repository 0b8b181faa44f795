#pragma once

#include <QStringList>

/// The grid of favourite emoji that the appointment editor offers.
namespace Brevant::FavoriteEmojiSettings {

inline constexpr int MaxRows = 4;
inline constexpr int MaxColumns = 4;
inline constexpr int Total = MaxRows * MaxColumns;

constexpr int GetIndex(int x, int y)
{
    return x + MaxColumns * y;
}

/// The built-in favourite of a position. This and `GetEmoji` throw for an index outside the grid.
QString GetDefault(int index);

QString GetEmoji(int index);
QString GetEmoji(int x, int y);
/// All of them, in grid order: what the editor offers and its settings dialog shows.
QStringList GetAll();
void SetEmoji(int index, const QString& value);
void SetEmoji(int x, int y, const QString& value);

} // namespace Brevant::FavoriteEmojiSettings
