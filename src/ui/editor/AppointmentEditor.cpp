/*
 * Carries out the editor's commands on one appointment at a time. The Q_INVOKABLE commands, except
 * for the debug mail, pass through `Run`, which settles half-typed input and drops a command while
 * another is running or the editor is closed. A command then asks through `prompts_`, does its
 * slow work through `Store` on a worker, and ends in `Close`, or in `Open` when another
 * appointment takes over the form. `appointment_` outlives `Close`, so a command may still read it
 * afterwards.
 */
#include "ui/editor/AppointmentEditor.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/locks/ReEntryLocker.h"
#include "common/logging/QuillonAnalytics.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "control/appointments/AppointmentDrafts.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <bit>

namespace Brevant {
namespace {

constexpr int kReviewDelayMs = 500;

BrevantApplication& Application()
{
    return BrevantApplication::Instance();
}

/// The calendar that a new appointment starts in: its own, the only one, the user's default, or else none.
ICalendar PreselectedCalendar(const std::vector<CalendarView>& calendars, const QUuid& own)
{
    // The preference is one string that may hold either kind of id, so the rules below try it as
    // our own id first and then as the provider's.
    const QString preferred = ApplicationSettings::Instance().DefaultCalendarID().value_or(QString());
    const std::function<bool(const ICalendar&)> rules[] = {
        [&](const ICalendar& calendar) { return calendar.CalendarID == own || calendars.size() == 1; },
        [&](const ICalendar& calendar) { return calendar.CalendarID == QUuid::fromString(preferred); },
        [&](const ICalendar& calendar) { return !preferred.isEmpty() && calendar.ProviderCalendarID == preferred; },
    };
    // Each rule goes through the whole list before the next has its turn, so the order of the
    // rules decides and not that of the calendars. With calendars A and B, no own calendar and B
    // as the default, the first rule finds nothing and the second returns B.
    for (const auto& rule : rules) {
        if (const auto found = std::ranges::find_if(calendars, rule, &CalendarView::Calendar); found != calendars.end())
            return found->Calendar;
    }
    return {};
}

// Goes by the series id that the occurrence carries, or else by the one derived from its own id.
// It throws when the series is gone; both callers run inside `Store`, which turns that into a
// message.
IAppointment ReadSeries(const IAppointment& occurrence)
{
    const UniqueModelID id = occurrence.RecurrenceSeriesId.value_or(occurrence.UniqueModelID.GetSeriesId());
    std::optional<IAppointment> series = Application().GetModel().GetAppointment(id);
    if (!series)
        throw InvalidOperationException(Localizer::GetString("AppointmentIsGone"));
    return *std::move(series);
}

// Runs on the worker inside `Store`, so throwing is its way to report a failure.
void DeleteFromStore(const IAppointment& appointment, AppointmentEditor::RecurrencyDeleteType type)
{
    Model& model = Application().GetModel();
    // For anything but an occurrence this is false whatever `type` says, and the appointment
    // itself is deleted.
    const bool takesMore =
        appointment.RecurrenceType == RecurrenceType::Occurence && type != AppointmentEditor::Occurrence;
    // Ending a series at its first occurrence would leave nothing of it, so that case goes on
    // below and deletes the whole series. From the third occurrence on, say, the series is only
    // ended.
    if (takesMore && type == AppointmentEditor::SeriesFromThisInstance && !model.IsFirstOccurrence(appointment))
        return Application().EndSeries(appointment);

    // That a synchronisation has removed it meanwhile is no failure.
    const IAppointment target = takesMore ? ReadSeries(appointment) : appointment;
    if (!Application().DeleteAppointment(target) && model.GetAppointment(target.UniqueModelID))
        throw InvalidOperationException(Localizer::GetString("UnexpectedErrorOccured"));
}

} // namespace

QCoro::Task<> AppointmentEditor::OpenAppointment(IAppointment appointment)
{
    // These defaults are set here and not in `Open`, because `OpenCopy` calls `Open` directly and
    // must keep what the copy brings along.
    if (appointment.UniqueModelID.ID.isNull()) {
        appointment.ReminderMinutesBeforeStart = AppointmentViewAppointment::GetReminderDefault(appointment.IsAllDay);
        appointment.IsUserOrganizer = true;
    }
    return Open(std::move(appointment));
}

// The last step of every opening. A new appointment may go into any calendar that takes additions,
// which are read on a worker; a stored one gets its own calendar as the only choice. When the
// editor is open already, the appointment is replaced without a `Closed` in between.
QCoro::Task<> AppointmentEditor::Open(IAppointment appointment)
{
    std::vector<CalendarView> calendars;
    if (appointment.UniqueModelID.ID.isNull()) {
        auto read = OnWorker(this, [] { return Application().GetAddNewCalendars(); });
        calendars = co_await read;
        appointment.Calendar = PreselectedCalendar(calendars, appointment.Calendar.CalendarID);
    } else {
        calendars.push_back({Application().GetModel().GetAccount(appointment.AccountID), appointment.Calendar});
    }

    QuillonAnalytics::TrackView(AnalyticsViewName::AppointmentView);
    // The form is bound to the previous one until it has heard of the next.
    const auto previous = std::exchange(
        appointment_, std::make_unique<AppointmentViewAppointment>(appointment, std::move(calendars), prompts_));
    // Set before the signal, so that whoever handles `Opened` finds `IsOpen` true.
    isOpen_ = true;
    Q_EMIT Opened();
}

// Neither saves nor asks: callers must have settled the changes before.
void AppointmentEditor::Close(bool askForReview)
{
    isOpen_ = false;
    Q_EMIT Closed();
    if (askForReview)
        CheckReviewAppDialog();
}

void AppointmentEditor::CheckReviewAppDialog()
{
    ApplicationSettings& settings = ApplicationSettings::Instance();
    if (!settings.ShowPromoDialogs())
        return;
    // Closings count only while promotional dialogs are allowed.
    const int count = settings.AppointmentOpenCount() + 1;
    settings.AppointmentOpenCount.Set(count);
    // Due at the 16th, 32nd, 64th closing and so on, ever more rarely; 8 is a power of two as well
    // but not above 8. With `this` as its context the timer does not fire once the editor is
    // destroyed.
    if (count > 8 && std::has_single_bit(unsigned(count)))
        QTimer::singleShot(kReviewDelayMs, this, &AppointmentEditor::ReviewDue);
}

// `command` is taken by value, so it and its captures live in this coroutine's frame until the
// command has ended.
QCoro::Task<> AppointmentEditor::Run(std::function<QCoro::Task<>()> command, QString name)
{
    // A command that comes at the wrong time is dropped, not queued, and the caller gets no sign
    // of it but the unchanged state.
    if (!isOpen_ || isBusy_)
        co_return;
    // Text still being composed and an address typed but not yet added must reach the appointment
    // first, or the command would check and save without them.
    QGuiApplication::inputMethod()->commit();
    appointment_->MeetingDetails()->CommitTypedAddress();

    // The editor may be destroyed while the command waits for an answer or a worker; `isBusy_`
    // must not be touched then.
    const QPointer alive(this);
    isBusy_ = true;
    auto running = ReEntryLocker::ExecuteWithExceptionHandlingAsync(command, name);
    co_await running;
    if (alive)
        isBusy_ = false;
}

void AppointmentEditor::save()
{
    StartDetached(Run([this] { return SaveAndClose(); }, "SaveAppointment"));
}

void AppointmentEditor::back()
{
    StartDetached(Leave());
}

QCoro::Task<bool> AppointmentEditor::Leave()
{
    const QPointer alive(this);
    auto leaving = Run([this] { return Back(); }, "Back");
    co_await leaving;
    // Judged by the state and not by what `Run` did. If the editor was closed already, `Run` does
    // nothing and this is true; if another command is still running, `Run` does nothing either,
    // but the editor is open and this is false.
    co_return alive && !isOpen_;
}

void AppointmentEditor::deleteAppointment(RecurrencyDeleteType type)
{
    StartDetached(Run([this, type] { return Delete(type); }, "DeleteAppointment"));
}

void AppointmentEditor::openSeries()
{
    StartDetached(Run([this] { return OpenSeries(); }, "OpenSeries"));
}

void AppointmentEditor::openCopy()
{
    StartDetached(Run([this] { return OpenCopy(); }, "OpenCopy"));
}

void AppointmentEditor::share()
{
    StartDetached(Run([this] { return Share(); }, "ShareAppointment"));
}

void AppointmentEditor::respond(AppointmentViewAppointment::Answer answer)
{
    StartDetached(Run([this, answer] { return RespondToInvitation(RsvpType(answer)); }, "RespondToInvitation"));
}

void AppointmentEditor::mailDebugData()
{
    // Goes past `Run`: it does not look at `isBusy_` or set it, and typed input is not committed
    // first.
    ReEntryLocker::ExecuteWithExceptionHandlingAsync(
        [this] { return sideActions_.MailDebugData(appointment_->Edited()); }, "MailDebugData", false);
}

/// Runs `change` on a worker while the form takes no input; false when it failed, which the user has been told.
QCoro::Task<bool> AppointmentEditor::Store(std::function<void()> change, QString failureKey)
{
    isStoring_ = true;
    Q_EMIT StoringChanged();
    // The exception comes back from the worker as a value, so that the code after the await can
    // show it; null means success.
    auto storing = OnWorker(this, [change]() -> std::exception_ptr {
        try {
            change();
            return nullptr;
        } catch (...) {
            return std::current_exception();
        }
    });
    const std::exception_ptr error = co_await storing;
    // The form takes input again before the message is shown, whether storing worked or not.
    isStoring_ = false;
    Q_EMIT StoringChanged();

    if (error) {
        GlobalExceptionHandler::HandleUnexpectedError(error, false);
        co_await prompts_.Tell(Localizer::GetString(failureKey, MessageOf(error)));
    }
    co_return !error;
}

/// The appointment as it was stored; none when a check or the store refused it.
QCoro::Task<std::optional<IAppointment>> AppointmentEditor::Save()
{
    // The problem is the key of a text. Checking comes before `Persist`, so a refused appointment
    // never gets to the store.
    if (const std::optional<QString> problem = appointment_->FindProblem()) {
        co_await prompts_.Tell(Localizer::GetString(*problem));
        co_return std::nullopt;
    }

    // Shared, because `Store` returns only whether it worked: the worker writes the new id into
    // this object, and the code after the await reads it there.
    const auto saved = std::make_shared<IAppointment>(appointment_->Persist());
    auto storing = Store([saved] { saved->UniqueModelID = Application().SaveAppointment(*saved); }, "SaveFailed");
    if (const bool isStored = co_await storing; !isStored)
        co_return std::nullopt;

    // What was just saved must not vanish behind the category filter.
    Application().GetModel().ViewSettings().SetState(saved->CategoryID(), true);
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UISaveAppointment);
    co_return *saved;
}

QCoro::Task<> AppointmentEditor::SaveAndClose()
{
    // `save` can be called whatever the form shows, so the permission is checked here too.
    if (!appointment_->Permissions().IsSaveEnabled)
        co_return;
    if (const std::optional<IAppointment> saved = co_await Save())
        Close(true);
}

// A read-only appointment never counts as changed, so leaving it asks nothing.
bool AppointmentEditor::HasUnsavedChanges() const
{
    return appointment_->Permissions().IsSaveEnabled && appointment_->HasChanged();
}

/// Has the user save or drop their changes; false when they are still unsaved and wanted.
QCoro::Task<bool> AppointmentEditor::SettleChanges()
{
    if (!HasUnsavedChanges())
        co_return true;
    const QStringList answers{Localizer::GetString("Yes"), Localizer::GetString("No"), Localizer::GetString("Cancel")};
    auto question = prompts_.Ask(Localizer::GetString("dlgSaveAppointmentChanges\\Content"), QString(), answers);
    const std::optional<int> answer = co_await question;
    // Answer 0 goes on to save. Of the rest only 1, "No", lets the caller continue; 2 and a
    // dismissed question, which compares unequal to any number, both give false.
    if (answer != 0)
        co_return answer == 1;
    const std::optional<IAppointment> saved = co_await Save();
    // A save that was refused or failed counts as unsettled, which keeps the editor open with the
    // input in it.
    co_return saved.has_value();
}

QCoro::Task<bool> AppointmentEditor::Confirm(QString questionKey, QString titleKey)
{
    const QStringList answers{Localizer::GetString("Yes"), Localizer::GetString("No")};
    auto question = prompts_.Ask(Localizer::GetString(questionKey), Localizer::GetString(titleKey), answers);
    const std::optional<int> answer = co_await question;
    // A dismissed question counts as "No".
    co_return answer == 0;
}

// Unlike `SettleChanges` it offers no saving: the user either gives up the changes or stays.
QCoro::Task<bool> AppointmentEditor::MayDropChanges(QString questionKey, QString titleKey)
{
    if (!HasUnsavedChanges())
        co_return true;
    co_return co_await Confirm(questionKey, titleKey);
}

QCoro::Task<> AppointmentEditor::Back()
{
    if (const bool isSettled = co_await SettleChanges(); isSettled)
        Close(true);
}

QCoro::Task<> AppointmentEditor::Delete(RecurrencyDeleteType type)
{
    auto question = Confirm("dlgDeleteAppointment\\Content", "dlgDeleteAppointment\\Title");
    if (const bool isConfirmed = co_await question; !isConfirmed)
        co_return;
    // Takes the appointment as it was opened, so unsaved edits have no part in deleting. It is
    // captured by value because the lambda runs on the worker.
    auto deleting = Store([stored = appointment_->AsOpened(), type] { DeleteFromStore(stored, type); }, "DeleteFailed");
    if (const bool isDeleted = co_await deleting; !isDeleted)
        co_return;
    Close(true);
    QuillonAnalytics::TrackEvent(AnalyticsEventCategory::UserInterface, AnalyticsEventAction::UIDeleteAppointment);
}

QCoro::Task<> AppointmentEditor::OpenSeries()
{
    auto question = MayDropChanges("EditSeriesLoseChanges", "EditSeries");
    if (const bool mayDrop = co_await question; !mayDrop)
        co_return;
    // Holds the occurrence when the worker starts and the series when it is done.
    const auto series = std::make_shared<IAppointment>(appointment_->AsOpened());
    auto reading = Store([series] { *series = ReadSeries(*series); }, "OpenSeriesFailed");
    if (const bool isRead = co_await reading; isRead)
        co_await Open(*series);
}

QCoro::Task<> AppointmentEditor::OpenCopy()
{
    auto question = MayDropChanges("CopyAppointmentLoseChanges", "CopyAppointment");
    if (const bool mayDrop = co_await question; !mayDrop)
        co_return;
    auto opening = Open(CopyAppointment(appointment_->Edited()));
    co_await opening;
}

QCoro::Task<> AppointmentEditor::Share()
{
    const bool isEditable = appointment_->Permissions().IsSaveEnabled;
    // What cannot be edited is shared as it stands. Otherwise the result of `Save` replaces it,
    // and a refused save leaves it empty, which ends the command with the editor still open.
    std::optional<IAppointment> shared = appointment_->Edited();
    if (isEditable)
        shared = co_await Save();
    if (!shared)
        co_return;
    // Closes without counting towards a review, since the question about sharing comes next; the
    // count is made up for after sharing. `shared` is a copy and does not depend on the form.
    Close(false);
    co_await sideActions_.Share(*shared);
    if (isEditable)
        CheckReviewAppDialog();
}

QCoro::Task<> AppointmentEditor::RespondToInvitation(RsvpType response)
{
    if (const bool isSettled = co_await SettleChanges(); !isSettled)
        co_return;

    const IAppointment invitation = appointment_->AsOpened();
    bool isAnswered = false;
    // Either the answer is stored here or the invitation's page is opened. In the second case
    // `isAnswered` means only that the page was opened. Both ways tell the user about a failure
    // themselves, so the editor then just stays open.
    if (appointment_->Permissions().IsResponseEnabled) {
        auto answering =
            Store([id = invitation.UniqueModelID, response] { Application().SetAppointmentStatus(id, response); },
                  "RespondFailed");
        isAnswered = co_await answering;
    } else {
        isAnswered = sideActions_.openWebAddress(invitation.Url);
    }
    if (isAnswered)
        Close(true);
}

} // namespace Brevant
