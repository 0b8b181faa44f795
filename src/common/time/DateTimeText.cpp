/*
 * Turns DateTime values into text and back, by letter patterns and in ISO form. ScanPattern splits
 * a pattern into fields and literals for both directions: ToString appends each field,
 * TryParseExact reads it from a Cursor. The Cursor remembers a failure instead of stopping, so the
 * readers run on with meaningless numbers, and their result counts only once Done has confirmed
 * it. ToIso and TryParseIso have a fixed layout and use no pattern.
 */
#include "common/time/Clock.h"
#include "common/time/DateTime.h"

#include <QLocale>
#include <algorithm>

namespace Brevant {
namespace {

// A tick is 100 ns, so a second holds 10,000,000 of them and its fraction has seven digits.
constexpr int kFractionDigits = 7;

/// Calls `field(letter, count)` for each run of one pattern letter and `literal(character)` for the rest.
void ScanPattern(QStringView pattern, auto field, auto literal)
{
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i++];
        // The quote itself reaches neither callback; between two quotes even pattern letters are
        // literals. The capital T of "ddTHH" needs no quotes, as it is not among the letters
        // below.
        if (c == '\'') {
            quoted = !quoted;
        } else if (quoted || !QStringView(u"yMdHhmsft").contains(c)) {
            literal(c);
        } else {
            int count = 1;
            for (; i < pattern.size() && pattern[i] == c; ++i)
                ++count;
            field(c.toLatin1(), count);
        }
    }
}

void AppendNumber(QString& text, int number, int width)
{
    const qsizetype start = text.size();
    // Digits come out last first and are reversed afterwards. The width is a minimum: 7 with width
    // 2 gives "07", while 2023 stays whole. The number must not be negative.
    for (; number > 0 || width > 0; number /= 10, --width)
        text += QChar('0' + number % 10);
    std::reverse(text.begin() + start, text.end());
}

QString FractionDigits(DateTime value)
{
    QString digits;
    // The padding keeps the place values: 50 ms are 500,000 ticks and give "0500000".
    AppendNumber(digits, int(value.Ticks() % TimeSpan::kTicksPerSecond), kFractionDigits);
    return digits;
}

void AppendField(QString& text, DateTime value, char letter, int count, const QLocale& locale)
{
    const auto length = count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    if (letter == 'M' && count > 2) {
        text += locale.monthName(value.Month(), length);
        return;
    }
    if (letter == 'd' && count > 2) {
        // QLocale counts from Monday as 1 to Sunday as 7, so the value 0 has to become 7, while 1
        // to 6 stay as they are.
        text += locale.dayName((int(value.DayOfWeek()) + 6) % 7 + 1, length);
        return;
    }
    switch (letter) {
    case 'y': AppendNumber(text, count <= 2 ? value.Year() % 100 : value.Year(), count); break;
    case 'M': AppendNumber(text, value.Month(), count); break;
    case 'd': AppendNumber(text, value.Day(), count); break;
    case 'H': AppendNumber(text, value.Hour(), count); break;
    // Midnight and noon both show 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1
    // = 1.
    case 'h': AppendNumber(text, (value.Hour() + 11) % 12 + 1, count); break;
    case 'm': AppendNumber(text, value.Minute(), count); break;
    case 's': AppendNumber(text, value.Second(), count); break;
    // Cuts and does not round: with "ff", 0.129 s gives "12".
    case 'f': text += FractionDigits(value).left(count); break;
    // One letter keeps the first character of the marker; left(-1) returns the whole of it.
    case 't': text += (value.Hour() < 12 ? locale.amText() : locale.pmText()).left(count == 1 ? 1 : -1); break;
    }
}

/// Walks over a text; after anything unexpected it is never `Done`.
class Cursor
{
public:
    explicit Cursor(QStringView text) : rest_(text) {}

    bool Done() const { return !failed_ && rest_.isEmpty(); }
    bool AtDigit() const { return !rest_.isEmpty() && rest_[0] >= '0' && rest_[0] <= '9'; }

    bool Accept(QChar c)
    {
        const bool found = rest_.startsWith(c);
        if (found)
            rest_ = rest_.sliced(1);
        return found;
    }

    // The failure sticks, so a later match cannot make the text valid again.
    void Expect(QChar c) { failed_ |= !Accept(c); }

    // Stops after maxDigits, which lets adjoining fields such as "yyyyMMdd" be told apart. With
    // too few digits it marks the failure and still returns a number.
    int Number(int minDigits, int maxDigits)
    {
        int number = 0;
        int digits = 0;
        for (; digits < maxDigits && AtDigit(); ++digits, rest_ = rest_.sliced(1))
            number = number * 10 + rest_[0].digitValue();
        failed_ |= digits < minDigits;
        return number;
    }

    /// The digits after a decimal point, in ticks.
    qint64 Fraction()
    {
        qint64 ticks = 0;
        failed_ |= !AtDigit();
        // The first digit is worth 1,000,000 ticks, so ".5" gives 5,000,000. From the eighth digit
        // on the unit is 0: such digits are consumed but add nothing.
        for (qint64 unit = TimeSpan::kTicksPerSecond / 10; AtDigit(); unit /= 10)
            ticks += Number(1, 1) * unit;
        return ticks;
    }

private:
    QStringView rest_;
    bool failed_ = false;
};

struct Components
{
    // What a pattern does not mention keeps these values, so "HH:mm" alone yields a time on 1
    // January of year 1.
    int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    qint64 Fraction = 0;

    std::optional<DateTime> ToDateTime() const
    {
        // The cursor checks only the number of digits; whether month 13 or 30 February exists is
        // decided here.
        const auto value = DateTime::TryCreate(Year, Month, Day, Hour, Minute, Second);
        return value ? std::optional(value->AddTicks(Fraction)) : std::nullopt;
    }
};

Components ReadIsoComponents(Cursor& in)
{
    Components parts;
    parts.Year = in.Number(4, 4);
    in.Expect('-');
    parts.Month = in.Number(2, 2);
    in.Expect('-');
    parts.Day = in.Number(2, 2);
    // A date alone is complete. Other text left after it is still in the cursor and makes Done
    // false later.
    if (!in.Accept('T') && !in.Accept(' '))
        return parts;
    parts.Hour = in.Number(2, 2);
    in.Expect(':');
    parts.Minute = in.Number(2, 2);
    if (in.Accept(':'))
        parts.Second = in.Number(2, 2);
    if (in.Accept('.'))
        parts.Fraction = in.Fraction();
    return parts;
}

std::optional<TimeSpan> ReadOffset(Cursor& in)
{
    const bool west = in.Accept('-');
    if (!west && !in.Accept('+'))
        return std::nullopt;
    int minutes = in.Number(2, 2) * 60;
    // Minutes may follow with or without a colon or be absent: "+05:30" and "+0530" give 330,
    // "+05" gives 300.
    if (in.Accept(':') || in.AtDigit())
        minutes += in.Number(2, 2);
    return TimeSpan::FromMinutes(west ? -minutes : minutes);
}

} // namespace

QString DateTime::ToString(QStringView pattern) const
{
    static const QLocale english = QLocale::c();
    return ToString(pattern, english);
}

QString DateTime::ToString(QStringView pattern, const QLocale& locale) const
{
    QString text;
    text.reserve(pattern.size() + 8);
    ScanPattern(
        pattern, [&](char letter, int count) { AppendField(text, *this, letter, count, locale); },
        [&](QChar c) { text += c; });
    return text;
}

QString DateTime::ToIso() const
{
    // What ToString(u"yyyy-MM-ddTHH:mm:ss") gives, without reading the pattern: every occurrence's id holds one.
    QString text;
    // The longest result, with seven fraction digits and an offset, has 33 characters.
    text.reserve(33);
    AppendNumber(text, Year(), 4);
    text += u'-';
    AppendNumber(text, Month(), 2);
    text += u'-';
    AppendNumber(text, Day(), 2);
    text += u'T';
    AppendNumber(text, Hour(), 2);
    text += u':';
    AppendNumber(text, Minute(), 2);
    text += u':';
    AppendNumber(text, Second(), 2);
    if (ticks_ % TimeSpan::kTicksPerSecond != 0) {
        text += '.' + FractionDigits(*this);
        // Ends before the point, since the fraction is not zero here: ".5000000" becomes ".5".
        while (text.endsWith('0'))
            text.chop(1);
    }
    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        const int minutes = int(Clock::DeviceZone().OffsetOfWallTime(*this).TotalMinutes());
        // The sign is written apart from the digits, because -30 / 60 is 0 and would lose it; -90
        // gives "-01:30".
        text += minutes < 0 ? '-' : '+';
        AppendNumber(text, std::abs(minutes) / 60, 2);
        text += ':';
        AppendNumber(text, std::abs(minutes) % 60, 2);
    }
    return text;
}

std::optional<DateTime> DateTime::TryParseIso(QStringView text)
{
    Cursor in(text.trimmed());
    const auto value = ReadIsoComponents(in).ToDateTime();
    const bool utc = in.Accept('Z');
    const auto offset = utc ? std::nullopt : ReadOffset(in);
    // Tested only after the offset has been read, so that Done covers the whole text.
    if (!value || !in.Done())
        return std::nullopt;
    if (!offset)
        return utc ? value->WithKind(DateTimeKind::Utc) : value;
    // The two ends stand for "no date" and "for ever" in every zone.
    if (value == MinValue() || value == MaxValue())
        return value->WithKind(DateTimeKind::Local);
    // Subtracting the offset leads to UTC: 12:00+02:00 is 10:00 there.
    return (*value - *offset).ToLocalTime();
}

std::optional<DateTime> DateTime::TryParseExact(QStringView text, QStringView pattern)
{
    Cursor in(text);
    Components parts;
    const auto readField = [&](char letter, int count) {
        // A single letter takes one or two digits, "MM" exactly two and "yyyy" exactly four.
        const auto number = [&] { return in.Number(count, std::clamp(count, 2, 4)); };
        switch (letter) {
        case 'y': parts.Year = number(); break;
        case 'M': parts.Month = number(); break;
        case 'd': parts.Day = number(); break;
        case 'H': parts.Hour = number(); break;
        case 'm': parts.Minute = number(); break;
        case 's': parts.Second = number(); break;
        // Takes all digits that follow, however many letters the pattern has.
        case 'f': parts.Fraction = in.Fraction(); break;
        default: in.Expect(letter);
        }
    };
    ScanPattern(pattern, readField, [&](QChar c) { in.Expect(c); });
    return in.Done() ? parts.ToDateTime() : std::nullopt;
}

} // namespace Brevant
