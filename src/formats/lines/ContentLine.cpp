#include "formats/lines/ContentLine.h"

#include "formats/lines/ParseException.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Brevant {
namespace {

constexpr qsizetype kUnclosedQuote = -1;
/// Far above any real line; it keeps the search for repeated names from growing quadratic on hostile input.
constexpr size_t kMaxParameters = 200;

bool IsSeparator(QChar c)
{
    return c == u';' || c == u':';
}

/// Where the parameter that starts at `from` ends. A quote counts only where a value or a list item begins, so the
/// one in `CN=5" disk` hides nothing.
qsizetype FindParameterEnd(QStringView text, qsizetype from)
{
    qsizetype i = from;
    while (i < text.size() && !IsSeparator(text[i])) {
        if (text[i] == u'"' && i > from && (text[i - 1] == u'=' || text[i - 1] == u',')) {
            i = text.indexOf(u'"', i + 1);
            if (i < 0)
                return kUnclosedQuote;
        }
        ++i;
    }
    return i;
}

/// A single quoted value loses its quotes; a list of them stays as it was written.
QStringView Unquoted(QStringView value)
{
    const bool isQuoted = value.startsWith(u'"') && value.indexOf(u'"', 1) == value.size() - 1;
    return isQuoted ? value.sliced(1, value.size() - 2) : value;
}

} // namespace

ContentLine::ContentLine(QStringView text) : text_(text)
{
    const qsizetype nameEnd = std::ranges::find_if(text, IsSeparator) - text.begin();
    name_ = text.first(nameEnd);

    qsizetype end = nameEnd;
    while (end < text.size() && text[end] == u';') {
        end = FindParameterEnd(text, end + 1);
        if (end == kUnclosedQuote)
            end = text.size();
    }
    parameters_ = text.sliced(nameEnd, end - nameEnd);
    hasValue_ = end < text.size();
    if (hasValue_)
        value_ = text.sliced(end + 1);
}

bool ContentLine::Begins(QLatin1String component) const
{
    return Is("BEGIN"_L1) && EqualsIgnoringCase(value_.trimmed(), component);
}

bool ContentLine::Ends(QLatin1String component) const
{
    return Is("END"_L1) && EqualsIgnoringCase(value_.trimmed(), component);
}

XNameValueCollection ContentLine::Parameters() const
{
    XNameValueCollection result;
    for (qsizetype start = 1; start < parameters_.size();) {
        const qsizetype end = FindParameterEnd(parameters_, start);
        if (end == kUnclosedQuote)
            throw ParseException("Unclosed quote in a parameter of " + name_.toString());
        const QStringView parameter = parameters_.sliced(start, end - start);
        start = end + 1;
        if (parameter.isEmpty())
            continue;
        const qsizetype equals = parameter.indexOf(u'=');
        if (equals < 0)
            throw ParseException("No '=' found in a parameter of " + name_.toString());
        if (result.Items.size() == kMaxParameters)
            throw ParseException("Too many parameters of " + name_.toString());
        result.Set(parameter.first(equals).toString(), Unquoted(parameter.sliced(equals + 1)).toString());
    }
    return result;
}

ContentLineReader::ContentLineReader(QStringView text)
    : rest_(text.startsWith(QChar::ByteOrderMark) ? text.sliced(1) : text)
{
}

std::optional<ContentLine> ContentLineReader::Next()
{
    while (!rest_.isEmpty()) {
        QStringView line = TakePhysicalLine();
        if (IsAtContinuation()) {
            unfolded_.resize(0);
            unfolded_ += line;
            while (IsAtContinuation())
                unfolded_ += TakePhysicalLine().sliced(1);
            line = unfolded_;
        }
        if (!line.trimmed().isEmpty())
            return ContentLine(line);
    }
    return std::nullopt;
}

ContentLine ContentLineReader::Expect()
{
    if (const auto line = Next())
        return *line;
    throw ParseException("Unexpected EOF");
}

QStringView ContentLineReader::TakePhysicalLine()
{
    const char16_t* const begin = rest_.utf16();
    const char16_t* const end = begin + rest_.size();
    const char16_t* next = begin;
    while (next != end && *next != u'\n' && *next != u'\r')
        ++next;
    const QStringView line(begin, next);
    if (next != end && *next == u'\r')
        ++next;
    if (next != end && *next == u'\n')
        ++next;
    rest_ = QStringView(next, end);
    return line;
}

bool ContentLineReader::IsAtContinuation() const
{
    return !rest_.isEmpty() && (rest_.front() == u' ' || rest_.front() == u'\t');
}

QString DecodeText(QStringView escaped)
{
    QString text;
    text.reserve(escaped.size());
    for (qsizetype backslash = 0; (backslash = escaped.indexOf(u'\\')) >= 0;) {
        if (backslash + 1 == escaped.size())
            throw ParseException("Unterminated escape sequence");
        const QChar c = escaped[backslash + 1];
        text += escaped.first(backslash);
        text += c == u'n' || c == u'N' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c;
        escaped = escaped.sliced(backslash + 2);
    }
    return text += escaped;
}

} // namespace Brevant
