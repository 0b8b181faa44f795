#pragma once

#include "formats/lines/XNameValueCollection.h"

#include <QString>
#include <optional>

namespace Brevant {

/// One unfolded line of iCalendar or vCard text (RFC 5545, 3.1), split into views of that text.
class ContentLine
{
public:
    /// Splitting never fails: a line that breaks the grammar is told by `HasValue` and `Parameters`.
    explicit ContentLine(QStringView text);

    QStringView Text() const { return text_; }
    /// As it was spelled; compare with `Is`.
    QStringView Name() const { return name_; }
    /// False when no colon stands outside quotes.
    bool HasValue() const { return hasValue_; }
    /// Still escaped.
    QStringView RawValue() const { return value_; }

    bool Is(QLatin1String name) const { return EqualsIgnoringCase(name_, name); }
    bool Begins(QLatin1String component) const;
    bool Ends(QLatin1String component) const;

    /// Throws `ParseException` for a parameter without "=" and for a quote that is never closed.
    XNameValueCollection Parameters() const;

private:
    QStringView text_;
    QStringView name_;
    QStringView parameters_;
    QStringView value_;
    bool hasValue_ = false;
};

/// Hands out the lines of a text, which must outlive it. Only folded lines are copied.
class ContentLineReader
{
public:
    explicit ContentLineReader(QStringView text);

    /// The next line that is not blank, valid until the next call; nothing at the end of the text.
    std::optional<ContentLine> Next();
    /// As `Next`, for use inside a component: throws `ParseException` at the end of the text.
    ContentLine Expect();

private:
    QStringView TakePhysicalLine();
    bool IsAtContinuation() const;

    QStringView rest_;
    QString unfolded_;
};

/// Undoes the escapes of a text value. Throws `ParseException` when it ends in a lone backslash.
QString DecodeText(QStringView escaped);

} // namespace Brevant
