/*
 * Reduces HTML to plain text in three passes: comments are cut out, a scanner walks what remains,
 * and character references are decoded last. The scanner consumes its view from the front, sends
 * text to a line builder and lets tags steer it by breaking lines, switching preformatted mode or
 * hiding content. Outside preformatted mode the builder holds a line back until it is complete,
 * then trims it and ends it with "\r\n".
 */
#include "common/text/HtmlToText.h"

#include "common/text/HtmlEntities.h"

#include <QSet>

namespace Brevant::HtmlToText {
namespace {

// End tags keep their slash, so both ends are chosen separately: "div" breaks only at its start,
// "li" only at its end.
bool BreaksLine(const QString& tag)
{
    static const QSet<QString> tags{"address", "blockquote", "div", "dl",  "fieldset", "form",   "h1", "/h1",
                                    "h2",      "/h2",        "h3",  "/h3", "h4",       "/h4",    "h5", "/h5",
                                    "h6",      "/h6",        "p",   "/p",  "table",    "/table", "ul", "/ul",
                                    "ol",      "/ol",        "/li", "br",  "/tr",      "/pre"};
    return tags.contains(tag);
}

bool HidesContent(const QString& tag)
{
    return tag == u"script" || tag == u"noscript" || tag == u"style" || tag == u"object";
}

QString RemoveComments(QStringView html)
{
    QString kept;
    for (qsizetype start = 0; (start = html.indexOf(u"<!--")) >= 0;) {
        const qsizetype end = html.indexOf(u"-->", start + 4);
        // A comment that is never closed stays in, with all that follows it.
        if (end < 0)
            break;
        kept += html.first(start);
        html = html.sliced(end + 3);
    }
    return kept += html;
}

/// Gathers trimmed lines with single blanks, and at most one empty line in a row.
class TextBuilder
{
public:
    void Write(QChar c)
    {
        if (preformatted_)
            text_ += c;
        else if (c == '\n')
            FlushLine();
        else if (!c.isSpace())
            line_ += c;
        else if (!line_.endsWith(' '))
            line_ += ' ';
    }

    bool Preformatted() const { return preformatted_; }

    void SetPreformatted(bool preformatted)
    {
        if (preformatted) {
            // The pending line has to reach the text first, since preformatted characters are
            // appended to it directly.
            FinishLine();
            // Otherwise an empty line before the block could suppress the line break that "/pre"
            // writes after it.
            emptyLines_ = 0;
        }
        preformatted_ = preformatted;
    }

    void Clear()
    {
        text_.clear();
        line_.clear();
        emptyLines_ = 0;
    }

    QString ToString()
    {
        FinishLine();
        return text_;
    }

private:
    void FinishLine()
    {
        if (!line_.isEmpty())
            FlushLine();
    }

    void FlushLine()
    {
        const QString line = std::exchange(line_, {}).trimmed();
        // References are not decoded yet, so a line of two "&nbsp;" has 12 characters, 2 * 6, and
        // counts as empty. So does a line of no characters.
        const bool empty = line.count("&nbsp;") * qsizetype(6) == line.size();
        emptyLines_ = empty ? emptyLines_ + 1 : 0;
        // Drops empty lines at the start and all but the first in a row.
        if (!empty || (emptyLines_ < 2 && !text_.isEmpty()))
            text_ += line + "\r\n";
    }

    QString text_;
    QString line_;
    int emptyLines_ = 0;
    bool preformatted_ = false;
};

class Scanner
{
public:
    explicit Scanner(QStringView html) : rest_(html) {}

    QString Convert()
    {
        while (!rest_.isEmpty()) {
            if (Peek() == '<') {
                HandleTag();
            } else {
                const QChar c = Take();
                // A line break in the source is only a blank here, because the builder takes "\n"
                // as the end of a line.
                text_.Write(c.isSpace() && !text_.Preformatted() ? ' ' : c);
            }
        }
        return text_.ToString();
    }

private:
    QChar Peek() const { return rest_.isEmpty() ? QChar() : rest_.front(); }

    QChar Take()
    {
        const QChar c = Peek();
        rest_ = rest_.mid(1);
        return c;
    }

    void SkipUntil(auto isEnd)
    {
        while (!rest_.isEmpty() && !isEnd(Peek()))
            Take();
    }

    void HandleTag()
    {
        const QString tag = ReadTagName();
        const bool selfClosing = SkipAttributes();
        if (tag == u"body") {
            // Discards what came before the body, such as the text of a title.
            text_.Clear();
        } else if (tag == u"/body") {
            rest_ = {};
        } else if (tag == u"pre") {
            text_.SetPreformatted(true);
            // Skips whitespace up to and including the first line break; Peek comes first so that
            // a visible character is not consumed.
            while (Peek().isSpace() && Take() != '\n') {
            }
        } else if (tag == u"/pre") {
            text_.SetPreformatted(false);
        } else if (tag == u"/td") {
            // Outside preformatted text the builder turns the tab into a blank, which keeps
            // neighbouring cells apart.
            text_.Write('\t');
        } else if (HidesContent(tag) && !selfClosing) {
            SkipContentOf(tag);
        }
        if (BreaksLine(tag))
            text_.Write('\n');
    }

    /// From a "<": the name in lower case, with the "/" of an end tag.
    QString ReadTagName()
    {
        Take();
        SkipUntil([](QChar c) { return !c.isSpace(); });
        const QStringView start = rest_;
        if (Peek() == '/')
            Take();
        SkipUntil([](QChar c) { return c.isSpace() || c == '/' || c == '>' || c == '<'; });
        // The name is what was consumed since start: for "</DIV>" that is "/DIV>" less the
        // remaining ">", giving "/div".
        return start.chopped(rest_.size()).toString().toLower();
    }

    /// Moves past the tag's ">" and tells whether a "/" stood before it.
    bool SkipAttributes()
    {
        QChar last;
        while (!rest_.isEmpty() && Peek() != '>') {
            last = Take();
            if (last == '"' || last == '\'') {
                // A ">" inside quotes does not end the tag. A line break ends the quote too, so an
                // unmatched one cannot swallow the rest of the document.
                SkipUntil([quote = last](QChar c) { return c == quote || c == '\r' || c == '\n'; });
                Take();
            }
        }
        Take();
        return last == '/';
    }

    /// Only tags of the element's own name count here: any other "<" may be a comparison in a script.
    void SkipContentOf(const QString& element)
    {
        const QString endTag = '/' + element;
        for (int depth = 1; depth > 0 && !rest_.isEmpty();) {
            SkipUntil([](QChar c) { return c == '<'; });
            const QString tag = ReadTagName();
            if (tag == endTag) {
                SkipAttributes();
                --depth;
            } else if (tag == element && !SkipAttributes()) {
                // Nested elements of the same name must each be closed before text counts again.
                ++depth;
            }
        }
    }

    QStringView rest_;
    TextBuilder text_;
};

} // namespace

QString Convert(const QString& html)
{
    // The scanner keeps only a view, so this string has to outlive it.
    const QString withoutComments = RemoveComments(html);
    // Decoding last keeps "&lt;b&gt;" as the visible text "<b>"; done earlier, it would be taken
    // for a tag.
    return DecodeHtmlEntities(Scanner(withoutComments).Convert());
}

} // namespace Brevant::HtmlToText
