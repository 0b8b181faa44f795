/*
 * Turns the Unicode emoji test data into named groups of emoji strings. The parser goes through
 * the lines once, remembers the latest group heading and files each accepted entry under it. The
 * grouped list and the flat list made from it are each built on first use and then kept.
 */
#include "common/text/EmojiCatalog.h"

#include "platform/TextFile.h"

#include <QRegularExpression>

namespace Brevant {
namespace {

bool IsSkinTone(char32_t codePoint)
{
    return codePoint >= 0x1F3FB && codePoint <= 0x1F3FF;
}

QString GroupOf(const QString& dataGroup)
{
    if (dataGroup == "Smileys & Emotion" || dataGroup == "People & Body")
        return "Smileys & People";
    return dataGroup;
}

} // namespace

std::vector<EmojiGroup> ParseEmojiTest(const QString& text)
{
    // "1F44B 1F3FB  ; fully-qualified  # 👋🏻 E1.0 waving hand: light skin tone"
    static const QRegularExpression entry(R"(^([0-9A-F ]+?)\s*;\s*fully-qualified\s*#)");
    std::vector<EmojiGroup> groups;
    QString group;
    for (const QString& line : text.split('\n')) {
        if (line.startsWith("# group:")) {
            // The prefix is 8 characters long. Subgroup headings start differently and leave the
            // group unchanged.
            group = GroupOf(line.mid(8).trimmed());
            continue;
        }
        const QRegularExpressionMatch match = entry.match(line);
        if (!match.hasMatch() || group.isEmpty() || group == "Component")
            continue;
        std::u32string codePoints;
        for (const QString& hex : match.captured(1).split(' ', Qt::SkipEmptyParts))
            codePoints.push_back(hex.toUInt(nullptr, 16));
        // One modifier anywhere is enough: 1F44B 1F3FB is dropped, plain 1F44B stays.
        if (std::ranges::any_of(codePoints, IsSkinTone))
            continue;
        // The mapped names are compared, so two adjacent headings that map to one name fill one
        // group. Creating it here keeps groups without accepted entries out of the result.
        if (groups.empty() || groups.back().Name != group)
            groups.push_back({group, {}});
        groups.back().Emojis << QString::fromStdU32String(codePoints);
    }
    return groups;
}

const std::vector<EmojiGroup>& EmojiGroups()
{
    static const std::vector<EmojiGroup> groups = [] {
        try {
            return ParseEmojiTest(ReadTextFile(":/emoji/emoji-test.txt"));
        } catch (...) {
            // The empty list is kept like any other result, so a failed read is not tried again.
            return std::vector<EmojiGroup>();
        }
    }();
    return groups;
}

const QStringList& AllEmojis()
{
    static const QStringList all = [] {
        QStringList emojis;
        for (const EmojiGroup& group : EmojiGroups())
            emojis << group.Emojis;
        return emojis;
    }();
    return all;
}

} // namespace Brevant
