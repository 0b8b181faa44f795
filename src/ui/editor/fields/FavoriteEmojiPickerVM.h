#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Brevant {

/// The grid of favourite emoji for the subject.
class FavoriteEmojiPickerVM : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList favoriteEmojis MEMBER favoriteEmojis_ NOTIFY Changed)

public:
    using QObject::QObject;

    /// Call when the grid is shown: reads the favourites, which their settings dialog may have changed.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void selectEmoji(int index);
    Q_INVOKABLE void clear() { Q_EMIT Selected({}); }

Q_SIGNALS:
    void Changed();
    /// Empty for no emoji.
    void Selected(const QString& emoji);

private:
    QStringList favoriteEmojis_;
};

} // namespace Brevant
