#include "common/time/Culture.h"

#include <unicode/udatpg.h>

#include <QRegularExpression>
#include <array>
#include <mutex>

namespace Brevant {
namespace {

/// A locale with its patterns in the letters of `DateTime::ToString`, worked out once.
struct Conventions
{
    explicit Conventions(const QLocale& locale);

    QLocale Locale;
    QString ShortDate, LongDate, ShortTime, MonthDay, YearMonth;
    QString DateSeparator, TimeSeparator;
};

QString Unquoted(QString pattern)
{
    static const QRegularExpression quoted("'[^']*'");
    return pattern.remove(quoted);
}

/// What stands between the first two fields of a pattern.
QString SeparatorOf(const QString& pattern, const QString& fallback)
{
    static const QRegularExpression between("[dMyHh]([/.:-]) ?[dMym]");
    const auto match = between.match(pattern);
    return match.hasMatch() ? match.captured(1) : fallback;
}

/// The locale's way of writing the given fields together, which ICU knows and Qt does not.
QString BestPattern(const QLocale& locale, QStringView fields)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUDateTimePatternGeneratorPointer generator(udatpg_open(locale.name().toLatin1(), &status));
    std::array<char16_t, 64> pattern;
    const int length = udatpg_getBestPattern(generator.getAlias(), fields.utf16(), int(fields.size()), pattern.data(),
                                             pattern.size(), &status);
    return U_SUCCESS(status) ? QString::fromUtf16(pattern.data(), length).replace("LLLL", "MMMM") : fields.toString();
}

Conventions::Conventions(const QLocale& locale) : Locale(locale)
{
    // A calendar spans decades, so the year is written in full even where the locale has two digits.
    ShortDate = locale.dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy");
    LongDate = locale.dateFormat(QLocale::LongFormat);
    ShortTime = locale.timeFormat(QLocale::ShortFormat).replace("AP", "tt", Qt::CaseInsensitive);
    MonthDay = BestPattern(locale, u"MMMMd");
    YearMonth = BestPattern(locale, u"yyyyMMMM");
    DateSeparator = SeparatorOf(ShortDate, "/");
    TimeSeparator = SeparatorOf(ShortTime, ":");
}

QLocale UserLocale()
{
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        if (qEnvironmentVariableIsEmpty(variable))
            continue;
        const QLocale locale(qEnvironmentVariable(variable));
        if (locale.language() != QLocale::C)
            return locale;
        break;
    }
    return {QLocale::English, QLocale::UnitedStates};
}

std::mutex conventionsMutex;
std::shared_ptr<const Conventions> currentConventions;

std::shared_ptr<const Conventions> CurrentConventions()
{
    const std::scoped_lock lock(conventionsMutex);
    if (!currentConventions)
        currentConventions = std::make_shared<Conventions>(UserLocale());
    return currentConventions;
}

std::optional<QString> StandardPattern(const Conventions& culture, const QString& format)
{
    switch (format.size() == 1 ? format[0].toLatin1() : 0) {
    case 'd': return culture.ShortDate;
    case 'D': return culture.LongDate;
    case 't': return culture.ShortTime;
    case 'f': return culture.LongDate + ' ' + culture.ShortTime;
    case 'g': return culture.ShortDate + ' ' + culture.ShortTime;
    case 'm':
    case 'M': return culture.MonthDay;
    case 'y':
    case 'Y': return culture.YearMonth;
    default: return std::nullopt;
    }
}

/// Puts in, as quoted text, the fields that `DateTime::ToString` does not know how to word for this culture.
QString ResolveWords(DateTime value, const QString& pattern, const Conventions& culture, bool withSeparators)
{
    static const QRegularExpression word("'[^']*'|t+|M{3,}|[/:%]");
    static const QRegularExpression dayOfMonth("(?<!d)dd?(?!d)");
    const auto quote = [](QString text) { return '\'' + text.replace('\'', u'’') + '\''; };
    QString resolved;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(pattern)) {
        QString field = match.captured();
        if (field.startsWith('t')) {
            const QString designator = value.Hour() < 12 ? Culture::AmDesignator() : Culture::PmDesignator();
            field = quote(field.size() == 1 ? designator.left(1) : designator);
        } else if (field.startsWith('M') && !Unquoted(pattern).contains(dayOfMonth)) {
            // Many languages inflect the name of a month after a day.
            const auto length = field.size() == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
            field = quote(culture.Locale.standaloneMonthName(value.Month(), length));
        } else if (field == "%") {
            field.clear();
        } else if (withSeparators && (field == "/" || field == ":")) {
            field = field == "/" ? culture.DateSeparator : culture.TimeSeparator;
        }
        resolved += pattern.sliced(copied, match.capturedStart() - copied) + field;
        copied = match.capturedEnd();
    }
    return resolved + pattern.sliced(copied);
}

QString OrElse(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

} // namespace

QLocale Culture::Current()
{
    return CurrentConventions()->Locale;
}

void Culture::Override(const std::optional<QLocale>& locale)
{
    const std::scoped_lock lock(conventionsMutex);
    currentConventions = locale ? std::make_shared<Conventions>(*locale) : nullptr;
}

QString Culture::Name()
{
    return Current().name().replace('_', '-');
}

QString Culture::Format(DateTime value, const QString& format)
{
    const auto culture = CurrentConventions();
    const auto standard = StandardPattern(*culture, format);
    return value.ToString(ResolveWords(value, standard.value_or(format), *culture, !standard), culture->Locale);
}

QString Culture::ShortDatePattern()
{
    return CurrentConventions()->ShortDate;
}

QString Culture::LongDatePattern()
{
    return CurrentConventions()->LongDate;
}

QString Culture::ShortTimePattern()
{
    return CurrentConventions()->ShortTime;
}

QString Culture::TimeSeparator()
{
    return CurrentConventions()->TimeSeparator;
}

bool Culture::Uses12HourClock()
{
    return Unquoted(ShortTimePattern()).contains('h');
}

QString Culture::AmDesignator()
{
    return OrElse(Current().amText(), "AM");
}

QString Culture::PmDesignator()
{
    return OrElse(Current().pmText(), "PM");
}

QString RegionHelper::GetHomeRegionAbbreviation()
{
    return QLocale::territoryToCode(Culture::Current().territory());
}

} // namespace Brevant
