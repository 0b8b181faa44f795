#pragma once

#include "ui/settings/emoji/SelectEmojiDialogVM.h"

#include <QObject>
#include <QQmlEngine>

namespace Brevant {

/// Whether subjects and birthdays show emoji, the birthday emoji and the sixteen favourites of the editor.
/// Every value is read from and written to the settings at once.
class EmojiSettingsDialogVM : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("EmojiSettingsDialog has one")
    Q_PROPERTY(bool showEnable MEMBER showEnable_ CONSTANT)
    Q_PROPERTY(bool enableEmojis READ EnableEmojis WRITE SetEnableEmojis NOTIFY EnableEmojisChanged)
    Q_PROPERTY(QString birthdayEmoji READ BirthdayEmoji NOTIFY BirthdayEmojiChanged)
    Q_PROPERTY(QStringList favoriteEmojis MEMBER favoriteEmojis_ NOTIFY FavoriteEmojisChanged)

public:
    explicit EmojiSettingsDialogVM(bool showEnable, QObject* parent = nullptr);

    bool EnableEmojis() const;
    /// Stores a changed value and reports it; true when it was changed.
    bool SetEnableEmojis(bool enable);
    QString BirthdayEmoji() const;
    void SetBirthdayEmoji(const QString& emoji);
    const QStringList& FavoriteEmojis() const { return favoriteEmojis_; }

    /// A picker whose pick becomes the birthday emoji.
    SelectEmojiDialogVM OnSelectBirthdayEmojiCommand();
    /// A picker whose pick becomes the favourite at `index`.
    SelectEmojiDialogVM OnSelectNewFavoriteEmojiCommand(int index);

Q_SIGNALS:
    void EnableEmojisChanged();
    void BirthdayEmojiChanged();
    void FavoriteEmojisChanged();

private:
    void SetNewFavoriteEmoji(int index, const QString& emoji);

    bool showEnable_;
    QStringList favoriteEmojis_;
};

} // namespace Brevant
