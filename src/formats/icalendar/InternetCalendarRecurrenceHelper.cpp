#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"

#include "common/errors/GlobalExceptionHandler.h"
#include "formats/icalendar/CalendarDateTime.h"
#include "formats/lines/ContentLine.h"
#include "formats/lines/ParseException.h"
#include "formats/lines/Values.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Brevant {
namespace {

using enum DayOfWeek;

constexpr QLatin1String kDayNames[] = {"SU"_L1, "MO"_L1, "TU"_L1, "WE"_L1, "TH"_L1, "FR"_L1, "SA"_L1};
constexpr int kLast = -1;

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

QString InternetCalendarRecurrenceHelper::GetRecurrenceRule(const RecurrencePatternBase& pattern, bool isAllDay)
{
    const auto rule = [&](const char* frequency) -> QString {
        return "FREQ="_L1 + frequency + FormatEnding(pattern.Ending, isAllDay) +
               ";INTERVAL=" + QString::number(pattern.Interval);
    };
    const QString monthDay = ";BYMONTHDAY=" + QString::number(pattern.DayOfMonth);
    const QString month = ";BYMONTH=" + QString::number(pattern.MonthOfYear);

    switch (pattern.PatternType) {
    case RecurrencePatternType::Daily: return rule("DAILY");
    case RecurrencePatternType::Weekly: return rule("WEEKLY") + FormatDays(pattern.DaysOfWeek);
    case RecurrencePatternType::AbsoluteMonthly: return rule("MONTHLY") + monthDay;
    case RecurrencePatternType::RelativeMonthly: return rule("MONTHLY") + FormatRelativeDays(pattern);
    case RecurrencePatternType::AbsoluteYearly: return rule("YEARLY") + monthDay + month;
    case RecurrencePatternType::RelativeYearly: return rule("YEARLY") + FormatRelativeDays(pattern) + month;
    case RecurrencePatternType::DatesList:
    case RecurrencePatternType::Error: break;
    }
    throw ArgumentException("This recurrence cannot be written as a rule");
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
}

void InternetCalendarRecurrenceHelper::ReadLine(const QString& text)
{
    const ContentLine line(text);
    if (!line.HasValue())
        throw ParseException("Invalid recurrence line: " + text);

    if (line.Is("RRULE"_L1)) {
        for (const QStringView part : line.RawValue().tokenize(u';')) {
            const qsizetype equals = part.indexOf(u'=');
            if (equals < 0)
                throw ParseException("Invalid recurrence line: " + text);
            ReadRulePart(part.first(equals), part.sliced(equals + 1));
        }
    } else if (line.Is("RDATE"_L1)) {
        ReadDates(line, definitions_, rDatesLocal_);
        frequency_ = frequency_.value_or(FrequencyType::RDate);
    } else if (line.Is("EXDATE"_L1)) {
        ReadDates(line, definitions_, exDatesLocal_);
    } else {
        throw ParseException("Unknown recurrence type");
    }
}

void InternetCalendarRecurrenceHelper::ReadRulePart(QStringView key, QStringView value)
{
    if (key == u"FREQ") {
        frequency_ = value == u"DAILY"     ? FrequencyType::Daily
                     : value == u"WEEKLY"  ? FrequencyType::Weekly
                     : value == u"MONTHLY" ? FrequencyType::Monthly
                     : value == u"YEARLY"  ? FrequencyType::Yearly
                                           : throw ParseException("Unknown recurrence FREQ");
    } else if (key == u"INTERVAL") {
        interval_ = ReadNumber(key, value);
    } else if (key == u"COUNT") {
        count_ = ReadNumber(key, value);
    } else if (key == u"UNTIL") {
        until_ = ICal::CalendarDateTime::Parse(value, {}).ToLocal();
    } else if (key == u"WKST") {
        weekStart_ = ReadDay(value);
    } else if (key == u"BYMONTH") {
        byMonth_ = ReadNumber(key, value);
    } else if (key == u"BYMONTHDAY") {
        byMonthDay_ = ReadNumber(key, value);
    } else if (key == u"BYSETPOS") {
        bySetPos_ = ReadNumber(key, value);
    } else if (key == u"BYDAY") {
        for (const QStringView entry : value.tokenize(u','))
            byDayList_.push_back(ReadByDay(entry));
    } else {
        throw ParseException("Unknown recurrence key: " + key.toString());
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
        RecurrencePatternBase pattern =
            CreatePattern(ruleZone ? ICal::NewCalendarDateTime(startDateTime, false, ruleZone, definitions_).TZDateTime
                                   : startDateTime);
        pattern.FirstDayOfWeek = weekStart_;
        pattern.IncludedDates = rDatesLocal_;
        pattern.ExcludedDates = exDatesLocal_;
        // DTSTART is an occurrence too (RFC 5545, 3.8.5.2), and here no rule produces it.
        if (frequency_ == FrequencyType::RDate && std::ranges::count(rDatesLocal_, startDateTime) == 0)
            pattern.IncludedDates.insert(pattern.IncludedDates.begin(), startDateTime);
        // It is the first even of a rule that ends before it.
        if (pattern.Ending && pattern.Ending->ByDate && *pattern.Ending->ByDate < startDateTime)
            pattern.Ending->ByDate = startDateTime;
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
    switch (*frequency_) {
    case FrequencyType::Daily:
    case FrequencyType::Weekly: return CreateDayWeekPattern(start);
    case FrequencyType::Monthly: return CreateMonthYearPattern(start, byMonth_);
    case FrequencyType::Yearly: return CreateMonthYearPattern(start, byMonth_.value_or(start.Month()));
    case FrequencyType::RDate: break;
    }
    return RecurrencePatternDatesList(0, std::nullopt);
}

RecurrencePatternBase InternetCalendarRecurrenceHelper::CreateDayWeekPattern(DateTime start) const
{
    const bool hasDays = !byDayList_.empty();
    // "FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR" is a common way to say "every weekday".
    const bool isWeekly = frequency_ == FrequencyType::Weekly || (hasDays && interval_ == 1);
    const bool hasNumbers =
        std::ranges::any_of(byDayList_, [](const ByDay& day) { return day.OccurenceNumber.has_value(); });

    const std::pair<bool, const char*> ignoredParts[] = {
        {byMonth_.has_value(), "Unexpected ByMonth"},
        {byMonthDay_.has_value(), "Unexpected ByMonthDay"},
        {bySetPos_.has_value(), "Unexpected BySetPos"},
        {!isWeekly && hasDays, "Unexpected ByDay"},
        {isWeekly && hasNumbers, "Unexpected ByDay OccurenceNumber"},
    };
    for (const auto& [isIgnored, warning] : ignoredParts) {
        if (isIgnored)
            Report(warning, start);
    }

    if (!isWeekly)
        return RecurrencePatternDaily(interval_, Ending());
    return RecurrencePatternWeekly(interval_, Ending(), hasDays ? Days() : std::vector{start.DayOfWeek()});
}

RecurrencePatternBase InternetCalendarRecurrenceHelper::CreateMonthYearPattern(DateTime start,
                                                                               std::optional<int> month) const
{
    if (byDayList_.empty()) {
        const int day = byMonthDay_.value_or(start.Day());
        if (day == kLast)
            return CreateRelativeMonthYearPattern(RecurrenceDayOfWeekType::Day, kLast, month);
        return month ? RecurrencePatternAbsoluteYearly(interval_, Ending(), day, *month, true)
                     : RecurrencePatternAbsoluteMonthly(interval_, Ending(), day, true);
    }
    if (byDayList_.size() == 1) {
        const ByDay& day = byDayList_.front();
        const auto index = day.OccurenceNumber ? day.OccurenceNumber : bySetPos_;
        if (!index)
            throw Refusal("Monthly ByDay.OccurenceNumber && SetPos = null");
        return CreateRelativeMonthYearPattern(RecurrenceDayOfWeekType(day.DayOfWeek), *index, month);
    }
    const auto [dayType, index] = DetermineRelativeMonthFromDays();
    return CreateRelativeMonthYearPattern(dayType, index, month);
}

RecurrencePatternBase InternetCalendarRecurrenceHelper::CreateRelativeMonthYearPattern(RecurrenceDayOfWeekType dayType,
                                                                                       int index,
                                                                                       std::optional<int> month) const
{
    if (index != kLast && (index < 1 || index > 4))
        throw Refusal("Illegal dayOfWeekIndex");
    return month ? RecurrencePatternRelativeYearly(interval_, Ending(), dayType, index, *month)
                 : RecurrencePatternRelativeMonthly(interval_, Ending(), dayType, index);
}

std::pair<RecurrenceDayOfWeekType, int> InternetCalendarRecurrenceHelper::DetermineRelativeMonthFromDays() const
{
    const auto number = byDayList_.front().OccurenceNumber;
    const bool shareNumber =
        number && std::ranges::all_of(byDayList_, [&](const ByDay& day) { return day.OccurenceNumber == number; });
    if (bySetPos_ && (!shareNumber || (number == kLast && bySetPos_ == kLast))) {
        for (const auto& [type, days] : kDaySets) {
            if (std::ranges::is_permutation(days, Days()))
                return {type, *bySetPos_};
        }
    }
    throw Refusal("Unknown relative month");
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
