#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "formats/icalendar/CalendarDateTime.h"
#include "formats/lines/ContentLine.h"
#include "formats/lines/ParseException.h"
#include "formats/lines/Values.h"
#include "model/recurrence/RecurrenceRuleIterator.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Brevant {
namespace {

using enum DayOfWeek;

constexpr QLatin1String kDayNames[] = {"SU"_L1, "MO"_L1, "TU"_L1, "WE"_L1, "TH"_L1, "FR"_L1, "SA"_L1};
constexpr int kLast = -1;

const QRegularExpression kSpacedComma(R"(\s*,\s*)");

/// The sets of days that a relative pattern can count.
const std::pair<RecurrenceDayOfWeekType, std::vector<DayOfWeek>> kDaySets[] = {
    {RecurrenceDayOfWeekType::Day, {Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday}},
    {RecurrenceDayOfWeekType::Weekday, {Monday, Tuesday, Wednesday, Thursday, Friday}},
    {RecurrenceDayOfWeekType::WeekendDay, {Saturday, Sunday}},
};

QString FormatDays(const std::vector<DayOfWeek>& days, const QString& prefix = {})
{
    QStringList names;
    for (const DayOfWeek day : days) {
        if (day < Sunday || day > Saturday)
            throw ArgumentException("Unknown day: " + EnumName(day));
        names += prefix + kDayNames[int(day)];
    }
    return ";BYDAY=" + names.join(u',');
}

QString FormatRelativeDays(const RecurrencePatternBase& pattern)
{
    const QString index = QString::number(pattern.DayOfWeekIndex);
    for (const auto& [type, days] : kDaySets) {
        if (type == pattern.RecurrenceDayOfWeekType)
            return FormatDays(days, pattern.DayOfWeekIndex == kLast ? index : "") + ";BYSETPOS=" + index;
    }
    return FormatDays({DayOfWeek(pattern.RecurrenceDayOfWeekType)}, index);
}

/// Where the weeks of a weekly rule begin changes which weeks it falls in only when it skips weeks and holds several
/// days. Without WKST others read Monday (RFC 5545, 3.3.10), so any other first day is written.
bool WeekStartMatters(const RecurrencePatternBase& pattern)
{
    return pattern.PatternType == RecurrencePatternType::Weekly && pattern.Interval > 1 &&
           pattern.DaysOfWeek.size() > 1;
}

QString FormatWeekStart(const RecurrencePatternBase& pattern)
{
    const DayOfWeek weekStart = pattern.GetFirstDayOfWeek();
    if (!WeekStartMatters(pattern) || weekStart == Monday || weekStart < Sunday || weekStart > Saturday)
        return {};
    return ";WKST="_L1 + kDayNames[int(weekStart)];
}

QString FormatEnding(const std::optional<RecurrencePatternEnding>& ending, bool isAllDay)
{
    if (ending && ending->ByNumber)
        return ";COUNT=" + QString::number(*ending->ByNumber);
    if (ending && ending->ByDate)
        return ";UNTIL=" + ICal::NewCalendarDateTime(*ending->ByDate, isAllDay, std::nullopt).FormatValue();
    return {};
}

DayOfWeek ReadDay(QStringView name)
{
    const auto found = std::find(std::begin(kDayNames), std::end(kDayNames), name);
    if (found == std::end(kDayNames))
        throw ParseException("Unknown day: " + name.toString());
    return DayOfWeek(found - std::begin(kDayNames));
}

int ReadNumber(QStringView key, QStringView value)
{
    if (const auto number = Values::ToInt(value))
        return *number;
    throw ParseException(QString("Unknown recurrence %1: %2").arg(key, value));
}

bool IsEnding(QStringView part)
{
    const QStringView key = part.left(part.indexOf(u'=')).trimmed();
    return key.compare(u"COUNT", Qt::CaseInsensitive) == 0 || key.compare(u"UNTIL", Qt::CaseInsensitive) == 0;
}

void ReadDates(const ContentLine& line, const std::vector<ICal::TimeZone>& definitions,
               std::vector<DateTime>& localDates)
{
    const XNameValueCollection parameters = line.Parameters();
    // A period's start is an occurrence's start (RFC 5545, 3.8.5.2); its length is the series' own.
    const bool isPeriod = parameters.Has(u"VALUE", u"PERIOD");
    for (const QStringView value : line.RawValue().tokenize(u',', Qt::SkipEmptyParts)) {
        try {
            const QStringView start = isPeriod ? value.first(std::max(value.indexOf(u'/'), qsizetype(0))) : value;
            localDates.push_back(ICal::CalendarDateTime::Parse(start, parameters).ToLocal(definitions));
        } catch (const ParseException&) {
            throw ParseException(
                QString("Unknown recurrence %1 date: %2").arg(line.Name().toString().toUpper(), value));
        }
    }
}

} // namespace

struct InternetCalendarRecurrenceHelper::Refusal : Exception
{
    using Exception::Exception;
};

struct InternetCalendarRecurrenceHelper::UnreadPart : Exception
{
    using Exception::Exception;
};

QString InternetCalendarRecurrenceHelper::GetRecurrenceRule(const RecurrencePatternBase& pattern, bool isAllDay)
{
    if (pattern.PatternType == RecurrencePatternType::Rule)
        return GetReceivedRule(pattern, isAllDay);
    const auto rule = [&](const char* frequency) -> QString {
        return "FREQ="_L1 + frequency + FormatEnding(pattern.Ending, isAllDay) +
               ";INTERVAL=" + QString::number(pattern.Interval);
    };
    const QString monthDay = ";BYMONTHDAY=" + QString::number(pattern.DayOfMonth);
    const QString month = ";BYMONTH=" + QString::number(pattern.MonthOfYear);

    switch (pattern.PatternType) {
    case RecurrencePatternType::Daily: return rule("DAILY");
    case RecurrencePatternType::Weekly:
        return rule("WEEKLY") + FormatDays(pattern.DaysOfWeek) + FormatWeekStart(pattern);
    case RecurrencePatternType::AbsoluteMonthly: return rule("MONTHLY") + monthDay;
    case RecurrencePatternType::RelativeMonthly: return rule("MONTHLY") + FormatRelativeDays(pattern);
    case RecurrencePatternType::AbsoluteYearly: return rule("YEARLY") + monthDay + month;
    case RecurrencePatternType::RelativeYearly: return rule("YEARLY") + FormatRelativeDays(pattern) + month;
    case RecurrencePatternType::DatesList:
    case RecurrencePatternType::Error:
    case RecurrencePatternType::Rule: break;
    }
    throw ArgumentException("This recurrence cannot be written as a rule");
}

QString InternetCalendarRecurrenceHelper::GetReceivedRule(const RecurrencePatternBase& pattern, bool isAllDay)
{
    // The rule goes back as it came, unless its series has been given another end since.
    if (InternetCalendarRecurrenceHelper({"RRULE:" + pattern.Rule}).Ending() == pattern.Ending)
        return pattern.Rule;
    QStringList parts;
    for (const QString& part : pattern.Rule.split(u';', Qt::SkipEmptyParts)) {
        if (!IsEnding(part))
            parts << part;
    }
    return parts.join(u';') + FormatEnding(pattern.Ending, isAllDay);
}

QStringList InternetCalendarRecurrenceHelper::GetRecurrenceListFromPattern(const RecurrencePatternBase& pattern,
                                                                           bool isAllDay)
{
    return {"RRULE:" + GetRecurrenceRule(pattern, isAllDay)};
}

InternetCalendarRecurrenceHelper::InternetCalendarRecurrenceHelper(const QStringList& recurrenceList,
                                                                   std::vector<ICal::TimeZone> definitions)
    : lines_(recurrenceList), definitions_(std::move(definitions))
{
    for (const QString& line : recurrenceList)
        ReadLine(line);
    if (!frequency_)
        throw ParseException("Unsupported recurrence info");
    // What no pattern reads is still a rule if libical reads it.
    if (unreadPart_ && !RecurrenceRuleIterator::IsReadable(rule_))
        throw ParseException(*unreadPart_);
}

void InternetCalendarRecurrenceHelper::ReadLine(const QString& text)
{
    const ContentLine line(text);
    if (!line.HasValue())
        throw ParseException("Invalid recurrence line: " + text);

    if (line.Is("RRULE"_L1)) {
        // Of several rules the last one counts, whole: parts of two would make a third. That it is not their union is
        // reported.
        if (!rule_.isEmpty())
            ignored_ = ignored_.value_or("Only the last of several RRULE lines is followed");
        ForgetRule();
        // Some programs write spaces after the commas of a list.
        rule_ = line.RawValue().toString().replace(kSpacedComma, ","_L1).trimmed();
        // Names and values of a rule are alike in either case (RFC 5545, 3.1).
        const QString upper = rule_.toUpper();
        for (const QStringView part : QStringView(upper).tokenize(u';')) {
            const qsizetype equals = part.indexOf(u'=');
            if (equals < 0)
                throw ParseException("Invalid recurrence line: " + text);
            try {
                ReadRulePart(part.first(equals), part.sliced(equals + 1));
            } catch (const UnreadPart& unread) {
                unreadPart_ = unreadPart_.value_or(unread.Message());
            }
        }
    } else if (line.Is("RDATE"_L1)) {
        ReadDates(line, definitions_, rDatesLocal_);
        frequency_ = frequency_.value_or(FrequencyType::RDate);
    } else if (line.Is("EXDATE"_L1)) {
        ReadDates(line, definitions_, exDatesLocal_);
    } else if (line.Is("EXRULE"_L1)) {
        // Deprecated by RFC 5545; its exclusions are not followed, which is reported.
        ignored_ = ignored_.value_or("EXRULE is not followed");
    } else {
        throw ParseException("Unknown recurrence type");
    }
}

void InternetCalendarRecurrenceHelper::ForgetRule()
{
    if (frequency_ != FrequencyType::RDate)
        frequency_.reset();
    interval_ = 1;
    count_.reset();
    until_.reset();
    weekStart_.reset();
    byMonth_.reset();
    byMonthDay_.reset();
    bySetPos_.reset();
    byDayList_.clear();
    unreadPart_.reset();
}

void InternetCalendarRecurrenceHelper::ReadRulePart(QStringView key, QStringView value)
{
    // One number each, or a list that only the received rule can hold.
    const auto readNumbers = [&](std::optional<int>& number) {
        if (value.contains(u','))
            throw UnreadPart(QString("Unknown recurrence %1: %2").arg(key, value));
        number = ReadNumber(key, value);
    };
    if (key == u"FREQ") {
        frequency_ = value == u"DAILY"     ? FrequencyType::Daily
                     : value == u"WEEKLY"  ? FrequencyType::Weekly
                     : value == u"MONTHLY" ? FrequencyType::Monthly
                     : value == u"YEARLY"  ? FrequencyType::Yearly
                                           : FrequencyType::Other;
        if (frequency_ == FrequencyType::Other)
            throw UnreadPart("Unknown recurrence FREQ");
    } else if (key == u"INTERVAL") {
        interval_ = ReadNumber(key, value);
    } else if (key == u"COUNT") {
        count_ = ReadNumber(key, value);
    } else if (key == u"UNTIL") {
        until_ = ICal::CalendarDateTime::Parse(value, {}).ToLocal();
    } else if (key == u"WKST") {
        weekStart_ = ReadDay(value);
    } else if (key == u"BYMONTH") {
        readNumbers(byMonth_);
    } else if (key == u"BYMONTHDAY") {
        readNumbers(byMonthDay_);
    } else if (key == u"BYSETPOS") {
        readNumbers(bySetPos_);
    } else if (key == u"BYDAY") {
        for (const QStringView entry : value.tokenize(u','))
            byDayList_.push_back(ReadByDay(entry.trimmed()));
    } else {
        throw UnreadPart("Unknown recurrence key: " + key.toString());
    }
}

InternetCalendarRecurrenceHelper::ByDay InternetCalendarRecurrenceHelper::ReadByDay(QStringView entry)
{
    if (entry.size() <= 2)
        return {std::nullopt, ReadDay(entry)};
    const auto number = Values::ToInt(entry.chopped(2));
    if (!number)
        throw ParseException("Unknown occurrence number: " + entry.toString());
    return {number, ReadDay(entry.last(2))};
}

RecurrencePatternBase
InternetCalendarRecurrenceHelper::GetRecurrencePattern(DateTime startDateTime,
                                                       const std::optional<QString>& ruleZone) const
{
    try {
        const DateTime start = ruleZone
                                   ? ICal::NewCalendarDateTime(startDateTime, false, ruleZone, definitions_).TZDateTime
                                   : startDateTime;
        RecurrencePatternBase pattern = unreadPart_ ? CreateReceivedRulePattern() : CreatePattern(start);
        // A received rule without WKST begins its weeks on Monday (RFC 5545, 3.3.10), whatever the user's setting.
        pattern.FirstDayOfWeek = weekStart_;
        if (!pattern.FirstDayOfWeek && WeekStartMatters(pattern))
            pattern.FirstDayOfWeek = Monday;
        pattern.IncludedDates = rDatesLocal_;
        pattern.ExcludedDates = exDatesLocal_;
        // DTSTART is an occurrence too (RFC 5545, 3.8.5.2), and here no rule produces it.
        if (frequency_ == FrequencyType::RDate && std::ranges::count(rDatesLocal_, startDateTime) == 0)
            pattern.IncludedDates.insert(pattern.IncludedDates.begin(), startDateTime);
        // It is the first even of a rule that ends before it.
        if (pattern.Ending && pattern.Ending->ByDate && *pattern.Ending->ByDate < startDateTime)
            pattern.Ending->ByDate = startDateTime;
        if (ignored_)
            Report(*ignored_, startDateTime);
        return pattern;
    } catch (const Refusal& refusal) {
        Report(refusal.Message(), startDateTime);
        return RecurrencePatternError();
    }
}

RecurrencePatternBase InternetCalendarRecurrenceHelper::CreatePattern(DateTime start) const
{
    if (interval_ < 1)
        throw Refusal("Illegal interval");
    try {
        switch (*frequency_) {
        case FrequencyType::Daily:
        case FrequencyType::Weekly: return CreateDayWeekPattern(start);
        case FrequencyType::Monthly: return CreateMonthlyPattern(start);
        case FrequencyType::Yearly: return CreateYearlyPattern(start);
        case FrequencyType::RDate:
        case FrequencyType::Other: break;
        }
    } catch (const UnreadPart&) {
        return CreateReceivedRulePattern();
    }
    return RecurrencePatternDatesList(0, std::nullopt);
}

RecurrencePatternBase InternetCalendarRecurrenceHelper::CreateReceivedRulePattern() const
{
    if (!RecurrenceRuleIterator::IsReadable(rule_))
        throw Refusal("Unreadable recurrence rule");
    return RecurrencePatternRule(rule_, Ending());
}

RecurrencePatternBase InternetCalendarRecurrenceHelper::CreateMonthlyPattern(DateTime start) const
{
    // Every month, but only in those named: a yearly pattern for one month, stepping by years.
    if (byMonth_ && interval_ != 1)
        throw UnreadPart("Monthly ByMonth with an interval");
    return CreateMonthYearPattern(start, byMonth_);
}

RecurrencePatternBase InternetCalendarRecurrenceHelper::CreateYearlyPattern(DateTime start) const
{
    // Without a month, days of the month or of the week count in every month or the whole year.
    if (!byMonth_ && (byMonthDay_ || !byDayList_.empty()))
        throw UnreadPart("Yearly days without ByMonth");
    return CreateMonthYearPattern(start, byMonth_.value_or(start.Month()));
}

RecurrencePatternBase InternetCalendarRecurrenceHelper::CreateDayWeekPattern(DateTime start) const
{
    const bool hasDays = !byDayList_.empty();
    // "FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR" is a common way to say "every weekday".
    const bool isWeekly = frequency_ == FrequencyType::Weekly || (hasDays && interval_ == 1);
    const bool hasNumbers =
        std::ranges::any_of(byDayList_, [](const ByDay& day) { return day.OccurenceNumber.has_value(); });

    if (byMonth_ || byMonthDay_ || bySetPos_ || (!isWeekly && hasDays))
        throw UnreadPart("Daily or weekly rule with further parts");
    // RFC 5545 gives no meaning to a number before a day of a daily or weekly rule.
    if (isWeekly && hasNumbers)
        Report("Unexpected ByDay OccurenceNumber", start);

    if (!isWeekly)
        return RecurrencePatternDaily(interval_, Ending());
    return RecurrencePatternWeekly(interval_, Ending(), hasDays ? Days() : std::vector{start.DayOfWeek()});
}

RecurrencePatternBase InternetCalendarRecurrenceHelper::CreateMonthYearPattern(DateTime start,
                                                                               std::optional<int> month) const
{
    if (byDayList_.empty()) {
        const int day = byMonthDay_.value_or(start.Day());
        if (bySetPos_ || (day != kLast && (day < 1 || day > 31)))
            throw UnreadPart("Monthly ByMonthDay");
        if (day == kLast)
            return CreateRelativeMonthYearPattern(RecurrenceDayOfWeekType::Day, kLast, month);
        return month ? RecurrencePatternAbsoluteYearly(interval_, Ending(), day, *month, true)
                     : RecurrencePatternAbsoluteMonthly(interval_, Ending(), day, true);
    }
    // Both would have to hold on the same day.
    if (byMonthDay_)
        throw UnreadPart("Monthly ByDay with ByMonthDay");
    if (byDayList_.size() == 1) {
        const ByDay& day = byDayList_.front();
        // Without either, every such day of the month; with both, a position among one day.
        if (day.OccurenceNumber.has_value() == bySetPos_.has_value())
            throw UnreadPart("Monthly ByDay.OccurenceNumber && SetPos");
        const auto index = day.OccurenceNumber ? day.OccurenceNumber : bySetPos_;
        return CreateRelativeMonthYearPattern(RecurrenceDayOfWeekType(day.DayOfWeek), *index, month);
    }
    const auto [dayType, index] = DetermineRelativeMonthFromDays();
    return CreateRelativeMonthYearPattern(dayType, index, month);
}

RecurrencePatternBase InternetCalendarRecurrenceHelper::CreateRelativeMonthYearPattern(RecurrenceDayOfWeekType dayType,
                                                                                       int index,
                                                                                       std::optional<int> month) const
{
    // A fifth one skips the months without, which no pattern does.
    if (index != kLast && (index < 1 || index > 4))
        throw UnreadPart("Illegal dayOfWeekIndex");
    return month ? RecurrencePatternRelativeYearly(interval_, Ending(), dayType, index, *month)
                 : RecurrencePatternRelativeMonthly(interval_, Ending(), dayType, index);
}

std::pair<RecurrenceDayOfWeekType, int> InternetCalendarRecurrenceHelper::DetermineRelativeMonthFromDays() const
{
    const auto hasNumber = [](std::optional<int> expected) {
        return [=](const ByDay& day) { return day.OccurenceNumber == expected; };
    };
    // Plain days, or the last of each day of the week as the writer puts the last weekday.
    const bool plainDays = std::ranges::all_of(byDayList_, hasNumber(std::nullopt));
    const bool lastDays = bySetPos_ == kLast && std::ranges::all_of(byDayList_, hasNumber(kLast));
    if (bySetPos_ && (plainDays || lastDays)) {
        for (const auto& [type, days] : kDaySets) {
            if (std::ranges::is_permutation(days, Days()))
                return {type, *bySetPos_};
        }
    }
    throw UnreadPart("Unknown relative month");
}

std::vector<DayOfWeek> InternetCalendarRecurrenceHelper::Days() const
{
    std::vector<DayOfWeek> days;
    for (const ByDay& day : byDayList_)
        days.push_back(day.DayOfWeek);
    return days;
}

std::optional<RecurrencePatternEnding> InternetCalendarRecurrenceHelper::Ending() const
{
    return count_ || until_ ? std::optional(RecurrencePatternEnding{until_, count_}) : std::nullopt;
}

void InternetCalendarRecurrenceHelper::Report(const QString& warning, DateTime start, std::source_location where) const
{
    // Each entry is compared with those before it, and a series may list thousands of exclusions.
    constexpr qsizetype kMaxReportedLines = 100;
    Exception error(warning);
    for (qsizetype i = 0; i < std::min(lines_.size(), kMaxReportedLines); ++i)
        error.AddData("line" + QString::number(i), "<string>" + lines_[i] + "</string>");
    error.AddData("StartDateTime", start.ToString("yyyy-MM-dd HH:mm:ss"));
    GlobalExceptionHandler::LogExceptionToServerAndAnalytics(error, false, where);
}

} // namespace Brevant
