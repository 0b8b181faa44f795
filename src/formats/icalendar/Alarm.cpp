#include "formats/icalendar/Alarm.h"

#include "formats/lines/Values.h"

namespace Brevant::ICal {

Trigger Trigger::Parse(QStringView value, const XNameValueCollection& parameters)
{
    Trigger trigger;
    if (parameters.Has(u"VALUE", u"DATE-TIME")) {
        trigger.DateTime = Values::ToDateTime(value);
    } else {
        trigger.Related = parameters.Has(u"RELATED", u"END") ? Relateds::End : Relateds::Start;
        trigger.DurationTicks = Values::GetSignedDuration(value).Ticks();
    }
    return trigger;
}

std::optional<TimeSpan> Trigger::Duration() const
{
    return DurationTicks ? std::optional(TimeSpan::FromTicks(*DurationTicks)) : std::nullopt;
}

std::optional<QString> Trigger::FormatValue() const
{
    if (DateTime)
        return Values::FormatDate(*DateTime);
    return DurationTicks ? std::optional(Values::FormatDuration(*Duration())) : std::nullopt;
}

XNameValueCollection Trigger::GetParameters() const
{
    XNameValueCollection parameters;
    if (!DateTime && Related == Relateds::End)
        parameters.Set("RELATED", "END");
    parameters.Set("VALUE", DateTime ? "DATE-TIME" : "DURATION");
    return parameters;
}

void Trigger::Describe(FieldList<Trigger>& field)
{
    field("Related", &Trigger::Related);
    field("DateTime", &Trigger::DateTime).KeepNull();
    field("DurationTicks", &Trigger::DurationTicks).KeepNull();
}

Alarm Alarm::NewReminder(int minutesBeforeStart)
{
    ICal::Trigger trigger;
    trigger.DurationTicks = -TimeSpan::FromMinutes(minutesBeforeStart).Ticks();
    return {AlarmActions::DISPLAY, "Reminder", trigger, {}};
}

void Alarm::Describe(FieldList<Alarm>& field)
{
    field("Action", &Alarm::Action);
    field("Description", &Alarm::Description);
    field("Trigger", &Alarm::Trigger);
    field("Properties", &Alarm::Properties).Items("NameValuePairWithParameters");
}

} // namespace Brevant::ICal
