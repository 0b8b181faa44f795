#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace Brevant {

/// One group of the emoji that the picker offers.
struct EmojiGroup
{
    /// As the Unicode data names it, "Smileys & People" for the faces and people together.
    QString Name;
    QStringList Emojis;
};

/// The emoji of the Unicode data that a person would pick: each in its fully qualified form, without skin-tone
/// variants, and grouped as the data groups them except that faces and people form one group and the components
/// (skin tones, hair styles) none. Read once, on first use; empty when the data is missing.
const std::vector<EmojiGroup>& EmojiGroups();

/// Every emoji of `EmojiGroups` in the data's order.
const QStringList& AllEmojis();

/// Reads the text of the data's file "emoji-test.txt".
std::vector<EmojiGroup> ParseEmojiTest(const QString& text);

} // namespace Brevant
