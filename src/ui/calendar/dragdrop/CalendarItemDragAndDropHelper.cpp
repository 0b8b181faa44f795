#include "ui/calendar/dragdrop/CalendarItemDragAndDropHelper.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/locks/ReEntryLocker.h"
#include "common/text/Localizer.h"
#include "common/time/DateTimeExtensions.h"
#include "common/time/TimeConfiguration.h"
#include "common/web/TarnLauncher.h"
#include "control/BrevantApplication.h"
#include "control/appointments/AppointmentDrafts.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

namespace Brevant {
namespace {

using Fennick::QuillonMessageDialog::ShowOKDialog;

/// Any program can drop text on a view, so text that is no id is not the user's concern.
std::optional<UniqueModelID> ParsePayload(const QString& payload)
{
    try {
        if (!payload.isEmpty())
            return UniqueModelID::Parse(payload);
    } catch (const std::exception&) {
        // The text may be anything that the user dragged, so it stays out of the report.
        GlobalExceptionHandler::HandleUnexpectedError(FormatException("The dropped text is not a model id"), false,
                                                      "TryGetDraggableAppointment");
    }
    return std::nullopt;
}

bool IsDraggable(const IAppointment& appointment)
{
    return IsSet(appointment.Calendar.Supported, AppointmentSupportedType::Edit) &&
           IsSet(appointment.Enabled, AppointmentSupportedType::StartEndDateTime);
}

QCoro::Task<> SaveAfterDragDrop(IAppointment appointment, bool copy, bool wholeDay, DateTime start)
{
    if (copy && appointment.IsRecurrence()) {
        co_await ShowOKDialog(Localizer::GetString("OccurrenceCopyImpossible"));
        co_return;
    }
    auto save = OnWorker(nullptr, [=] {
        auto& application = BrevantApplication::Instance();
        if (copy)
            application.SaveNewAppointment(CopyAppointment(appointment, wholeDay, start), appointment.Calendar);
        else
            application.MoveAppointment(appointment, wholeDay, start);
    });
    co_await save;
}

} // namespace

std::vector<TimeSpan> CalendarItemDragAndDropHelper::TimeOptions(int hour, int minute)
{
    std::vector<TimeSpan> options;
    for (const int offered : std::set{0, 30, minute})
        options.push_back(TimeSpan::FromMinutes(hour * 60 + offered));
    return options;
}

void CalendarItemDragAndDropHelper::handleDropOnDay(const QString& payload, ManagedViewModel* page, int day)
{
    StartDetached(HandleDrop(payload, Target::Day, page->Day(day)));
}

void CalendarItemDragAndDropHelper::handleDropOnHour(const QString& payload, ManagedViewModel* page, int day, int hour)
{
    StartDetached(HandleDrop(payload, Target::Hour, page->Day(day).AddHours(hour)));
}

void CalendarItemDragAndDropHelper::handleDropOnWholeDay(const QString& payload, ManagedViewModel* page, int day)
{
    StartDetached(HandleDrop(payload, Target::WholeDay, page->Day(day)));
}

QCoro::Task<> CalendarItemDragAndDropHelper::HandleDrop(QString payload, Target target, DateTime start)
{
    const QPointer alive = this;
    const int number = ++lastDrop_;
    std::optional<IAppointment> appointment;
    auto identify = ReEntryLocker::ExecuteWithExceptionHandlingAsync(
        [&]() -> QCoro::Task<> { appointment = co_await TryGetDraggableAppointment(payload); }, "DropTarget_Drop");
    co_await identify;
    if (!alive)
        co_return;
    if (!appointment) {
        Q_EMIT finished(number);
        co_return;
    }

    std::vector<DateTime> starts;
    if (target == Target::Hour) {
        for (const TimeSpan time : TimeOptions(start.Hour(), appointment->StartDateTime.Minute()))
            starts.push_back(start.Date() + time);
    } else {
        starts.push_back(target == Target::Day ? start + appointment->StartDateTime.TimeOfDay() : start);
    }
    // Only one choice is asked at a time: one that is still open gives way.
    if (drop_)
        Q_EMIT finished(std::exchange(drop_, std::nullopt)->Number);
    drop_ = Drop{number, std::move(*appointment), target, std::move(starts)};
    Q_EMIT optionsChanged();
    Q_EMIT optionsReady(number);
}

QCoro::Task<std::optional<IAppointment>> CalendarItemDragAndDropHelper::TryGetDraggableAppointment(QString payload)
{
    const auto id = ParsePayload(payload);
    if (!id)
        co_return std::nullopt;
    auto load = OnWorker(nullptr, [id] { return BrevantApplication::Instance().GetModel().GetCalendarItem(*id); });
    const auto item = co_await load;
    if (!item)
        co_return std::nullopt;

    const auto* appointment = std::get_if<IAppointment>(&*item);
    const auto* entry = std::get_if<ICalendarItem>(&*item);
    if (appointment && IsDraggable(*appointment))
        co_return *appointment;

    if (entry && entry->CalendarItemType == CalendarItemType::Task) {
        TarnLauncher::LaunchArdelle("?Action=OpenTask&ID=" + id->ID.toString(QUuid::WithoutBraces));
    } else if (appointment || (entry && entry->CalendarItemType == CalendarItemType::Appointment)) {
        const QString reason = appointment ? appointment->ReadOnlyReason : QString();
        const QString message = Localizer::GetString("DragDropReadOnlyNotAllowed", reason).trimmed();
        co_await ShowOKDialog(message);
    } else {
        co_await ShowOKDialog(Localizer::GetString("DragDropBirthdayNotAllowed"));
    }
    co_return std::nullopt;
}

void CalendarItemDragAndDropHelper::Choose(DropCalendarItemOption option, int suggestion)
{
    if (!drop_ || size_t(suggestion) >= drop_->Starts.size())
        return;
    const Drop drop = *std::exchange(drop_, std::nullopt);
    Q_EMIT finished(drop.Number);

    const bool wholeDay = drop.On == Target::Day ? drop.Appointment.IsAllDay : drop.On == Target::WholeDay;
    const DateTime start = AsLocalTime(drop.Starts[suggestion]);
    // Named after the item: a slow save must not swallow the drop of another.
    ReEntryLocker::ExecuteWithExceptionHandlingAsync(
        [=] { return SaveAfterDragDrop(drop.Appointment, option == DropCalendarItemOption::Copy, wholeDay, start); },
        "SaveAfterDragDrop " + drop.Appointment.UniqueModelID.ToString());
}

void CalendarItemDragAndDropHelper::cancel()
{
    if (const auto drop = std::exchange(drop_, std::nullopt))
        Q_EMIT finished(drop->Number);
}

QString CalendarItemDragAndDropHelper::MoveText() const
{
    if (!drop_)
        return {};
    if (drop_->On == Target::Hour)
        return Localizer::GetString(drop_->Appointment.IsRecurrence() ? "MoveOccurrenceTo" : "MoveAppointmentTo");
    return Localizer::GetString(drop_->Appointment.IsRecurrence() ? "MoveOccurrence" : "MoveAppointment");
}

QString CalendarItemDragAndDropHelper::CopyText() const
{
    if (!drop_ || drop_->Appointment.IsRecurrence())
        return {};
    return Localizer::GetString(drop_->On == Target::Hour ? "CopyAppointmentTo" : "CopyAppointmentHere");
}

QStringList CalendarItemDragAndDropHelper::Suggestions() const
{
    QStringList times;
    if (drop_ && drop_->On == Target::Hour)
        std::ranges::transform(drop_->Starts, std::back_inserter(times), TimeConfiguration::ToTimeFormatH);
    return times;
}

} // namespace Brevant
