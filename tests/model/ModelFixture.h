/*
 * Gives model tests a real Model on a temporary database, with three scripted accounts and a fixed
 * clock. The accounts answer some calls with fixed values and leave the others to mock methods on
 * which a test can set expectations. The constructor creates the tables, stores the window's end,
 * and only then initialises and loads the model. What the model announces is written to one list
 * of words, so a test can compare the kind and the order of announcements in a single assertion.
 */
#pragma once

#include "ScriptedAccount.h"
#include "model/Model.h"
#include "store/Database.h"
#include "store/managers/DebugDataManager.h"
#include "store/managers/ExpandedDataManager.h"
#include "store/managers/InvitesDataManager.h"
#include "support/base/TemporaryHome.h"
#include "support/base/Testing.h"

namespace Brevant {

/// An account with one calendar.
struct CalendarAccountMock : ScriptedAccount<ICalendarAccount>
{
    // The random identifier gives each account a calendar of its own, so passing this calendar to
    // the model also tells it which account is meant.
    ICalendar Calendar{.CalendarID = QUuid::createUuid()};

    std::vector<ICalendar> GetCalendars() const override { return {Calendar}; }
    AccountSupportsFeatures SupportedFeatures() const override { return {}; }
    bool SyncContactsBirthdays() const override { return true; }
    void DeleteContactsForAccount() override {}
    void RewriteBirthdays() override {}

    MOCK_METHOD(std::optional<CalendarItemDetails>, GetCalendarItem, (const UniqueModelID&), (const, override));
    MOCK_METHOD(std::optional<IAppointment>, GetAppointmentByModelId, (const UniqueModelID&), (const, override));
    MOCK_METHOD(std::vector<MeetingPerson>, SearchMeetingContacts, (std::stop_token, const QString&, int), (override));
    MOCK_METHOD(bool, IsFirstOccurrence, (const UniqueModelID&, DateTime), (const, override));
    MOCK_METHOD(IAppointmentFields, EndSeriesAppointment, (const UniqueModelID&, DateTime), (const, override));
    MOCK_METHOD(UpdateRange, AddAppointment, (const ICalendar&, const IAppointmentFields&, UniqueModelID&), (override));
    MOCK_METHOD(UpdateRange, UpdateAppointment, (const UniqueModelID&, const IAppointmentFields&), (override));
    MOCK_METHOD(UpdateRange, DeleteAppointment, (const UniqueModelID&), (override));
    MOCK_METHOD(UpdateRange, SetAppointmentStatus, (const UniqueModelID&, const IAppointment&, RsvpType), (override));
    MOCK_METHOD(void, SetCalendarDisplay, (const QUuid&, bool), (override));
    MOCK_METHOD(void, SetCalendarCategoryID, (const QUuid&, int), (override));
    MOCK_METHOD(void, SetCalendarHideOnLiveTile, (const QUuid&, bool), (override));
    MOCK_METHOD(void, SetSyncBirthdays, (bool), (override));
    MOCK_METHOD(void, ResetHistory, (), (override));
    MOCK_METHOD(void, UpdateExpandedData, (DateTime, DateTime), (override));
};

/// A model with three accounts on a real database whose window needs no widening. `events` tells what it announced.
struct ModelFixture : testing::Test
{
    using Account = std::shared_ptr<testing::NiceMock<CalendarAccountMock>>;

    // NiceMock lets calls without an expectation pass silently with default return values, so a
    // test states only the calls it is about.
    static Account NewAccount() { return std::make_shared<Account::element_type>(); }

    ModelFixture()
    {
        Database::CreateDatabaseStructure();
        // A sync aims for 25 months after today, and the clock's 15 March 2024 gives exactly this
        // date.
        ExpandedDataManager().UpdateEndDateTime(At("2026-04-15"));
        model.Init(std::make_shared<ExpandedDataManager>(), std::make_shared<InvitesDataManager>(),
                   std::make_shared<DebugDataManager>());
        model.Load({first, second, third});
    }

    DateTime WindowEnd() const { return model.GetExpandedRange().ExpandedEndDateTime; }

    // Members are destroyed in reverse order: the subscriptions go before the list and the model
    // they refer to, and the home goes last.
    TemporaryHome home;
    ScopedClock clock{"Europe/Berlin", "2024-03-15 12:00"};
    Account first = NewAccount();
    Account second = NewAccount();
    Account third = NewAccount();
    Model model;
    QStringList events;
    EventSubscription subscriptions[3] = {
        model.ModelUpdated.Subscribe([this](const UpdateRange& range) {
            // A range that holds only a birthday month also answers IsNone, so it would be written
            // down as "nothing" too.
            events += range == UpdateRange::All() ? "all" : range.IsNone() ? "nothing" : "range";
        }),
        model.SyncFinished.Subscribe([this](const AllSyncResults&) { events += "finished"; }),
        model.CalendarColorChanged.Subscribe([this] { events += "colours"; }),
    };
};

} // namespace Brevant
