#include "providers/microsoft/records/Task.h"

#include "common/errors/Exception.h"
#include "common/time/TimeZoneHelper.h"

namespace Brevant::Microsoft {

std::optional<TaskDateTimeTimeZone> TaskDateTimeTimeZone::Create(std::optional<Brevant::DateTime> local)
{
    if (!local)
        return std::nullopt;
    return TaskDateTimeTimeZone{local->Date().WithKind(DateTimeKind::Unspecified).ToIso(),
                                TimeZoneHelper::GetCurrenWindowsTimezoneId()};
}

DateTime TaskDateTimeTimeZone::GetLocalTime() const
{
    const auto time = Brevant::DateTime::TryParseIso(DateTime);
    if (!time || !DateTime.contains('T'))
        throw FormatException("TaskDateTimeTimeZone GetLocalTime: Expected date object value.");
    return TimeZone == "UTC" ? time->ToLocalTime() : time->WithKind(DateTimeKind::Local);
}

void TaskDateTimeTimeZone::Describe(FieldList<TaskDateTimeTimeZone>& field)
{
    field("DateTime", &TaskDateTimeTimeZone::DateTime);
    field("TimeZone", &TaskDateTimeTimeZone::TimeZone);
}

void TaskFolder::Describe(FieldList<TaskFolder>& field)
{
    Item::Describe(field);
    field("ChangeKey", &TaskFolder::ChangeKey).OmitEmpty();
    field("IsDefaultFolder", &TaskFolder::IsDefaultFolder);
    field("Name", &TaskFolder::Name);
    field("ParentGroupKey", &TaskFolder::ParentGroupKey).OmitEmpty();
    field("DisplayName", &TaskFolder::DisplayName);
    field("WellknownListName", &TaskFolder::WellknownListName).OmitEmpty();
}

void TaskItem::Describe(FieldList<TaskItem>& field)
{
    Item::Describe(field);
    field("ChangeKey", &TaskItem::ChangeKey).OmitEmpty();
    field("Subject", &TaskItem::Subject);
    field("Title", &TaskItem::Title);
    field("ReminderDateTime", &TaskItem::ReminderDateTime);
    field("DueDateTime", &TaskItem::DueDateTime).KeepNull();
    field("Status", &TaskItem::Status).OmitEmpty();
    field("Body", &TaskItem::Body);
    field("LastModifiedDateTime", &TaskItem::LastModifiedDateTime);
    field("IsReminderOn", &TaskItem::IsReminderOn);
}

} // namespace Brevant::Microsoft
