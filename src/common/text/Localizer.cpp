#include "common/text/Localizer.h"

#include "common/time/Culture.h"
#include "platform/TextFile.h"

#include <QHash>
#include <QRegularExpression>

namespace Brevant {
namespace {

const QHash<QString, QString>& Texts()
{
    static const auto texts = [] {
        QHash<QString, QString> table;
        for (const QString& line : ReadTextFile(":/texts/en.txt").split('\n')) {
            const qsizetype equals = line.indexOf('=');
            if (equals > 0 && !line.startsWith('#'))
                table.insert(line.first(equals).trimmed(), line.sliced(equals + 1).trimmed().replace("\\n", "\n"));
        }
        return table;
    }();
    return texts;
}

} // namespace

QString FormatText(const QString& format, const QStringList& arguments)
{
    static const QRegularExpression special(R"(\{\{|\}\}|\{(\d+)\})");
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : special.globalMatch(format)) {
        text += QStringView(format).sliced(copied, match.capturedStart() - copied);
        const QString found = match.captured();
        text += match.hasCaptured(1) ? arguments.value(match.capturedView(1).toInt(), found) : found.first(1);
        copied = match.capturedEnd();
    }
    return copied == 0 ? format : text + format.sliced(copied);
}

QString Localizer::GetString(const QString& identifier, const QStringList& arguments)
{
    return FormatText(Texts().value(identifier), arguments);
}

bool Localizer::Contains(const QString& identifier)
{
    return Texts().contains(identifier);
}

bool Localizer::IsDayBeforeMonthInFormat()
{
    const QString pattern = Culture::ShortDatePattern();
    return pattern.indexOf('d') < pattern.indexOf('M');
}

} // namespace Brevant
