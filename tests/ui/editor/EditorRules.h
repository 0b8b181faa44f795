/*
 * Runs the appointment editor on the real application, with a service in memory and a scripted
 * user in place of dialogs. Events put at the service reach the store through Synchronise(), and
 * the lookups read them back from the model in order of their start. Open() gives the editor an
 * appointment, a test then gives commands to the editor, and Done() waits and hands over what was
 * shown.
 */
#pragma once

#include "common/async/Worker.h"
#include "common/logging/TimeoutLogger.h"
#include "common/text/Localizer.h"
#include "control/appointments/AppointmentDrafts.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"
#include "support/memory/MemoryAccount.h"
#include "ui/editor/AppointmentEditor.h"

#include <deque>

namespace Brevant {

/// A user who gives prepared answers, and dismisses any further question.
struct ScriptedPrompts : IEditorPrompts
{
    // The values count from 0, as the positions of the offered answers do. Questions with other
    // choices can therefore be answered with plain numbers.
    enum Answer { Yes, No, Cancel };

    // Taken from the front, one for each question. What is not used stays for the next question
    // until a test assigns new answers.
    std::deque<int> Answers;
    /// Every question and message so far.
    QStringList Shown;
    QString SavePath;

    QCoro::Task<std::optional<int>> Ask(QString question, QString, QStringList) override
    {
        Shown << question;
        if (Answers.empty())
            co_return std::nullopt;
        const int answer = Answers.front();
        Answers.pop_front();
        co_return answer;
    }
    QCoro::Task<> Tell(QString message) override
    {
        Shown << message;
        co_return;
    }
    // Returns a copy, so a test can still read SavePath afterwards to find the written file.
    QCoro::Task<QString> AskSavePath(QString) override { co_return QString(SavePath); }
    QCoro::Task<std::vector<MeetingPerson>> PickContacts(QUuid) override { co_return std::vector<MeetingPerson>(); }
    void ShowRouteDialog(const QString&) override {}
};

/// The editor without a window, on the real controller and store. It is Wednesday 15 May 2024.
struct EditorRules : testing::Test
{
    // The members are built before this body runs, so Init() already finds the temporary home and
    // the fixed clock.
    EditorRules()
    {
        TimeoutLogger messages;
        BrevantApplication::Init(messages, false);
    }
    // Runs before the members are destroyed, so the home and the clock last until the application
    // has shut down.
    ~EditorRules() override { BrevantApplication::Shutdown(); }

    static Model& GetModel() { return BrevantApplication::Instance().GetModel(); }

    void Connect(const QString& userName = "anna")
    {
        BrevantApplication::Instance().AddNewAccount(MemoryAccountFactory(service).Connect(userName));
        Synchronise();
    }

    // The first wait lets work that is already under way finish, and the second covers what the
    // sync itself starts.
    static void Synchronise()
    {
        EXPECT_TRUE(WaitForWorkers());
        BrevantApplication::Instance().Sync(SyncParam(SyncReason::UserRefresh));
        EXPECT_TRUE(WaitForWorkers());
    }

    AppointmentViewAppointment& Open(const IAppointment& appointment)
    {
        auto opening = editor.OpenAppointment(appointment);
        EXPECT_TRUE(WaitUntil([&] { return opening.isReady(); }));
        return *editor.Appointment();
    }

    AppointmentViewAppointment& OpenNew(const char* start = "2024-05-17 10:00")
    {
        // The subject is filled in so that a test can save at once; tests about the subject
        // overwrite it.
        NewAppointment appointment = GetNewAppointment(false, At(start));
        appointment.Subject = "New";
        return Open(appointment);
    }

    // Only items within 2024 are found. They are sorted because Occurrence() and Stored() pick
    // them by position.
    static std::vector<ICalendarItem> Items()
    {
        auto items = GetModel().GetCalendarItems(At("2024-01-01"), At("2025-01-01"));
        std::ranges::sort(items, {}, &ICalendarItem::StartDateTime);
        return items;
    }

    /// The days on which the views show something, as "MM-dd".
    static QStringList Days()
    {
        QStringList days;
        for (const ICalendarItem& item : Items())
            days << item.StartDateTime.ToString("MM-dd");
        return days;
    }

    static IAppointment Occurrence(int index)
    {
        return GetModel().GetAppointment(Items().at(index).UniqueModelID).value();
    }
    /// The earliest appointment, or its series.
    static IAppointment Stored()
    {
        return GetModel().GetAppointment(Items().at(0).UniqueModelID.GetSeriesId()).value();
    }

    /// Puts an event at the service, and opens it once it has arrived.
    AppointmentViewAppointment& OpenStored(const IAppointmentFields& fields)
    {
        // Has to come before Connect(), whose synchronisation fetches the event.
        service->Put({fields});
        Connect();
        return Open(Stored());
    }

    /// Waits for the command that was just given, and returns what it showed.
    QStringList Done()
    {
        EXPECT_TRUE(WaitUntil([&] { return !editor.IsBusy(); }));
        return std::exchange(prompts.Shown, {});
    }

    QStringList Save()
    {
        editor.save();
        return Done();
    }

    // Without keys the list is empty, which is how a test says that nothing was shown.
    static QStringList Texts(const QStringList& keys = {})
    {
        QStringList texts;
        for (const QString& key : keys)
            texts << Localizer::GetString(key);
        return texts;
    }

    TemporaryHome home;
    ScopedClock clock{"Europe/Amsterdam", "2024-05-15 09:00"};
    std::shared_ptr<MemoryService> service = std::make_shared<MemoryService>();
    ScriptedPrompts prompts;
    // Declared after prompts, because members are initialised in this order and the editor is
    // given the prompts.
    AppointmentEditor editor{prompts};
};

} // namespace Brevant
