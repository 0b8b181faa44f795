#include "common/text/Localizer.h"

#include "platform/TextFile.h"
#include "support/base/Testing.h"

#include <QDirIterator>

namespace Brevant {
namespace {

using testing::IsEmpty;

TEST(Localizer, FillsPlaceholdersInOnePass)
{
    EXPECT_EQ(FormatText("{1} {{{0}}} {2}", {"{1}", "b"}), "b {{1}} {2}");
    EXPECT_EQ(Localizer::GetString("LastMonday"), "Last Monday");
    EXPECT_EQ(Localizer::GetString("NoSuchKey", 1, "two"), "");
}

TEST(Localizer, TheTableHasOneTextForEachKey)
{
    QSet<QString> keys;
    QStringList faulty;
    for (const QString& line : ReadTextFile(SourcePath("resources/texts/en.txt")).split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        const QString key = line.section('=', 0, 0).trimmed();
        if (keys.contains(key) || Localizer::GetString(key).isEmpty())
            faulty << line;
        keys << key;
    }
    EXPECT_THAT(faulty, IsEmpty());
}

TEST(Localizer, EveryKeyWrittenInTheSourcesIsInTheTable)
{
    // A key that is put together at run time is followed by "+", and so left out.
    const QRegularExpression use(R"re(Localizer(?:::GetString|\.text)\(\s*"([^"]+)"\s*[,)])re");
    const QRegularExpression choice(
        R"re(Localizer(?:::GetString|\.text)\([^"();]*\?\s*"([^"]+)"\s*:\s*"([^"]+)"\s*[,)])re");
    int found = 0;
    QStringList missing;
    for (QDirIterator files(SourcePath("src"), {"*.cpp", "*.h", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString source = ReadTextFile(files.next()).remove(QRegularExpression(R"((?m)^\s*//.*)"));
        for (const auto& pattern : {use, choice}) {
            for (const QRegularExpressionMatch& match : pattern.globalMatch(source)) {
                for (QString key : match.capturedTexts().sliced(1)) {
                    ++found;
                    if (!Localizer::Contains(key.replace("\\\\", "\\").replace('.', '\\')))
                        missing << files.fileName() + ": " + key;
                }
            }
        }
    }
    EXPECT_GT(found, 0);
    EXPECT_THAT(missing, IsEmpty());
}

} // namespace
} // namespace Brevant
