#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Brevant {

/// The emoji to pick from, by group, and what a pick leads to.
class SelectEmojiDialogVM
{
public:
    struct EmojiGroupVM
    {
        /// The group's name without "&" and blanks: "SmileysAndPeople"; also the key of its localised `Name`.
        QString Key;
        QString Name;
        QStringList Emojis;

        /// The emoji that stands for the group; "?" for an unknown key.
        QString GroupEmoji() const { return GroupKeytoEmoji(Key); }
        static QString GroupKeytoEmoji(const QString& key);
    };

    explicit SelectEmojiDialogVM(std::function<void(const QString&)> onSelect);

    /// Does nothing for a position outside `Emojis`.
    void OnSelectCommand(int index) const;
    /// The position of an emoji in `Emojis`, or -1.
    int IndexOf(const QString& emoji) const;

    const QStringList& Emojis() const;
    const std::vector<EmojiGroupVM>& Groups() const { return groups_; }

    static QString GroupKey(const QString& groupName);

private:
    std::function<void(const QString&)> onSelect_;
    std::vector<EmojiGroupVM> groups_;
};

} // namespace Brevant
