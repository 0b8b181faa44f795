#include "ui/settings/emoji/SelectEmojiDialogVM.h"

#include "common/text/EmojiCatalog.h"
#include "common/text/Localizer.h"

#include <QHash>

namespace Brevant {

QString SelectEmojiDialogVM::EmojiGroupVM::GroupKeytoEmoji(const QString& key)
{
    static const QHash<QString, QString> emojis = {
        {"SmileysAndPeople", "😀"}, {"AnimalsAndNature", "🐒"}, {"FoodAndDrink", "☕"}, {"TravelAndPlaces", "🚗"},
        {"Activities", "⚽"},       {"Objects", "💡"},          {"Symbols", "🔣"},      {"Flags", "🏴"},
    };
    return emojis.value(key, "?");
}

SelectEmojiDialogVM::SelectEmojiDialogVM(std::function<void(const QString&)> onSelect) : onSelect_(std::move(onSelect))
{
    for (const EmojiGroup& group : EmojiGroups()) {
        const QString key = GroupKey(group.Name);
        groups_.push_back({key, Localizer::GetString(key), group.Emojis});
    }
}

QString SelectEmojiDialogVM::GroupKey(const QString& groupName)
{
    return QString(groupName).replace("&", "And").remove(' ');
}

const QStringList& SelectEmojiDialogVM::Emojis() const
{
    return AllEmojis();
}

int SelectEmojiDialogVM::IndexOf(const QString& emoji) const
{
    return int(Emojis().indexOf(emoji));
}

void SelectEmojiDialogVM::OnSelectCommand(int index) const
{
    if (onSelect_ && index >= 0 && index < Emojis().size())
        onSelect_(Emojis()[index]);
}

} // namespace Brevant
