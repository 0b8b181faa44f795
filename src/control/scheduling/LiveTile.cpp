#include "control/scheduling/LiveTile.h"

#include "common/text/Localizer.h"
#include "common/time/Culture.h"
#include "common/time/DateTimeExtensions.h"
#include "common/time/TimeConfiguration.h"
#include "control/scheduling/XmlText.h"

#include <algorithm>

namespace Brevant::LiveTile {
namespace {

using XmlText::Attributes;
using XmlText::Element;

struct TileLine
{
    /// A birthday, or a whole-day item of one day, on the tile's date.
    bool IsTodayAllDay = false;
    bool IsToday = false;
    QString Day;
    QString Time;
    QString Subject;
};

using TileLineList = std::vector<TileLine>;

struct TileKind
{
    const char* TemplateName;
    size_t MaxLineCount;
    int MaxSubjectLength;
    bool HasColumns;
    bool HasLockScreenLines;
    bool BlankLineAfterToday;
};

constexpr TileKind kTileKinds[] = {
    {"TileMedium", 3, 35, false, false, false},
    {"TileWide", 4, 20, true, true, false},
    {"TileLarge", 9, 20, true, false, true},
};

constexpr int kDayColumnWidth = 15;
constexpr int kTimeColumnWidth = 20;
constexpr int kTodaySubjectWidth = 97 - kDayColumnWidth - kTimeColumnWidth;
constexpr const char* kLockScreenAttributes[] = {"hint-lockDetailedStatus1", "hint-lockDetailedStatus2",
                                                 "hint-lockDetailedStatus3"};

TileLine GenerateLine(DateTime day, const UpcomingAppointment& item)
{
    const DateTime startDay = item.StartDateTime.Date();
    const bool isOneDay = item.IsBirthday || (item.IsAllDay && item.EndDateTime.AddMinutes(-1).Date() == startDay);

    TileLine line{.IsTodayAllDay = isOneDay && startDay == day, .IsToday = startDay <= day, .Subject = item.Subject};
    if (line.IsTodayAllDay)
        line.Day = Localizer::GetString("Today");
    else if (!line.IsToday)
        line.Day = GetShortDayName(startDay.DayOfWeek());
    if (!item.IsAllDay && !item.IsBirthday && startDay >= day)
        line.Time = TimeConfiguration::ToTimeFormatH(item.StartDateTime);
    return line;
}

TileLineList SelectLines(const TileKind& kind, TileLineList lines)
{
    lines.resize(std::min(lines.size(), kind.MaxLineCount));
    if (kind.BlankLineAfterToday) {
        const auto later = std::ranges::stable_partition(lines, &TileLine::IsToday).begin();
        if (later != lines.begin())
            lines.insert(later, TileLine());
        lines.resize(std::min(lines.size(), kind.MaxLineCount));
    }
    std::ranges::stable_partition(lines, &TileLine::IsTodayAllDay);
    return lines;
}

QString Text(const Attributes& attributes, const QString& text)
{
    return Element("text", attributes, XmlText::Escape(text));
}

QString Column(int weight, const Attributes& textAttributes, const QString& text)
{
    return Element("subgroup", {{"hint-weight", QString::number(weight)}}, Text(textAttributes, text));
}

QString FormatLine(const TileKind& kind, const TileLine& line)
{
    const Attributes plain{{"hint-style", "caption"}};
    const Attributes subtle{{"hint-style", "captionSubtle"}};
    QString subject = line.Subject.left(kind.MaxSubjectLength);
    if (!subject.isEmpty() && subject.back().isHighSurrogate())
        subject.chop(1);

    if (!kind.HasColumns) {
        return Text({{"hint-wrap", "true"}, {"hint-maxLines", "3"}, plain[0]}, subject) +
               Text(subtle, line.Day + ' ' + line.Time);
    }
    if (line.IsTodayAllDay) {
        return Element("group", {},
                       Column(100 - kTodaySubjectWidth, subtle, line.Day) + Column(kTodaySubjectWidth, plain, subject));
    }
    return Element("group", {},
                   Column(kDayColumnWidth, subtle, line.Day) +
                       Column(kTimeColumnWidth, {subtle[0], {"hint-align", "right"}}, line.Time) +
                       Column(100 - kDayColumnWidth - kTimeColumnWidth, plain, subject));
}

QString FormatWithoutColumns(const TileLine& line)
{
    const QString when = (line.Day + ' ' + line.Time).trimmed();
    return when.isEmpty() || line.Subject.isEmpty() ? line.Subject : when + " - " + line.Subject;
}

Attributes BindingAttributes(const TileKind& kind, DateTime moment)
{
    return {
        {"template", kind.TemplateName}, {"branding", "nameAndLogo"}, {"displayName", Culture::Format(moment, "M")}};
}

QString MessageBinding(const TileKind& kind, DateTime moment, const QString& message)
{
    Attributes attributes = BindingAttributes(kind, moment);
    attributes.emplace_back(kLockScreenAttributes[0], message);
    return Element("binding", attributes, Text({{"hint-style", "caption"}, {"hint-wrap", "true"}}, message));
}

QString AppointmentBinding(const TileKind& kind, DateTime moment, const TileLineList& lines)
{
    Attributes attributes = BindingAttributes(kind, moment);
    for (size_t i = 0; kind.HasLockScreenLines && i < std::size(kLockScreenAttributes); ++i)
        attributes.emplace_back(kLockScreenAttributes[i], i < lines.size() ? FormatWithoutColumns(lines[i]) : "");

    QString content;
    for (const TileLine& line : SelectLines(kind, lines))
        content += FormatLine(kind, line);
    return Element("binding", attributes, content);
}

} // namespace

QString CreateXml(DateTime moment, const std::vector<UpcomingAppointment>& appointments, bool isLastUpdate)
{
    TileLineList lines;
    for (const UpcomingAppointment& item : appointments)
        lines.push_back(GenerateLine(moment.Date(), item));

    QString bindings;
    for (const TileKind& kind : kTileKinds) {
        if (isLastUpdate)
            bindings += MessageBinding(kind, moment, Localizer::GetString("LiveTileRefreshMessage"));
        else if (lines.empty())
            bindings += MessageBinding(kind, moment, Localizer::GetString("NoUpcomingAppointments"));
        else
            bindings += AppointmentBinding(kind, moment, lines);
    }
    return Element("tile", {}, Element("visual", {{"version", "3"}}, bindings));
}

} // namespace Brevant::LiveTile
