#include "EditorRules.h"
#include "common/settings/ApplicationSettings.h"

#include <semaphore>

namespace Brevant {
namespace {

using testing::ElementsAre;
using Supported = AppointmentSupportedType;

struct EditorFields : EditorRules
{
    static QStringList Offered(const SuggestionList& list)
    {
        EXPECT_TRUE(WaitUntil([&] { return !list.IsSearching(); }));
        QStringList texts;
        for (const Suggestion& entry : list.Current())
            texts << entry.Text;
        return texts;
    }

    static QString Reminder(const AppointmentViewAppointment& appointment)
    {
        return appointment.ReminderOptions().at(appointment.ReminderIndex());
    }
};

TEST_F(EditorFields, AWholeDayAppointmentShowsItsLastDay)
{
    IAppointmentFields trip = Appointment("Trip", "2024-06-03");
    trip.IsAllDay = true;
    trip.EndDateTime = At("2024-06-05");
    auto& appointment = OpenStored(trip);
    EXPECT_EQ(appointment.Times()->EndDate()->SelectedDate(), At("2024-06-04"));
    EXPECT_EQ(appointment.Persist().EndDateTime, At("2024-06-05"));

    appointment.Times()->SetWholeDay(false);
    EXPECT_EQ(Reminder(appointment), "15 Minutes");
    appointment.Times()->SetWholeDay(true);
    EXPECT_EQ(Reminder(appointment), "12 Hours");
}

TEST_F(EditorFields, TheEndFollowsTheStartButNotTheReverse)
{
    Connect();
    AppointmentTimes& times = *OpenNew("2024-05-17 10:15:42").Times();
    times.StartTime()->pickHour(12);
    times.StartDate()->Pick(At("2024-05-20"));
    EXPECT_EQ(times.EndDateTime(), At("2024-05-20 13:15"));
    times.EndTime()->pickHour(16);
    EXPECT_EQ(times.StartDateTime(), At("2024-05-20 12:15"));
    EXPECT_EQ(times.EndDateTime(), At("2024-05-20 16:15"));
}

TEST_F(EditorFields, AStartThatTheClockSkipsKeepsTheLength)
{
    Connect();
    // On 30 March 2025 the clock goes from 02:00 to 03:00.
    AppointmentTimes& times = *OpenNew("2025-03-30 01:00").Times();
    times.StartTime()->pickHour(2);
    EXPECT_EQ(times.EndDateTime(), At("2025-03-30 03:00"));
    EXPECT_EQ(Save(), Texts());

    const std::vector<ICalendarItem> items = GetModel().GetCalendarItems(At("2025-03-30"), At("2025-03-31"));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].StartDateTime, At("2025-03-30 03:00"));
    EXPECT_EQ(items[0].EndDateTime, At("2025-03-30 04:00"));
}

TEST_F(EditorFields, RemindersInWords)
{
    const std::pair<std::optional<int>, const char*> cases[] = {
        {std::nullopt, "None"},
        {0, "0 Minutes"},
        {90, "1 Hour And 30 Minutes"},
        {2880, "2 Days"},
        {10141, "1 Week, 1 Hour And 1 Minute"},
        {11581, "1 Week, 1 Day, 1 Hour And 1 Minute"},
        {-5, "ERROR -5 minutes"},
    };
    for (const auto& [minutes, text] : cases)
        EXPECT_EQ(AppointmentViewReminder{minutes}.FormattedValue(), text);

    IAppointmentFields fields = Appointment("Call", "2024-06-03 10:00");
    fields.ReminderMinutesBeforeStart = 25;
    const auto& appointment = OpenStored(fields);
    EXPECT_THAT(appointment.ReminderOptions().mid(appointment.ReminderIndex() - 1, 3),
                ElementsAre("15 Minutes", "25 Minutes", "30 Minutes"));
}

TEST_F(EditorFields, OnlyTheFirstEmojiLeavesTheSubject)
{
    auto& appointment = OpenStored(Appointment("👩‍💻 🎉 Launch", "2024-06-03 10:00"));
    EXPECT_EQ(appointment.SubjectEmoji(), "👩‍💻");
    EXPECT_FALSE(appointment.HasChanged());
    appointment.SetSubject("🎉 Launch day");
    EXPECT_EQ(appointment.Persist().Subject, "👩‍💻 🎉 Launch day");

    appointment.FavoriteEmojiPicker()->clear();
    appointment.SetSubject("1 on 1");
    EXPECT_EQ(appointment.SubjectEmoji(), "");

    ApplicationSettings::Instance().EnableEmojis.Set(false);
    EXPECT_EQ(Open(Stored()).SubjectWithoutEmoji(), "👩‍💻 🎉 Launch");
}

TEST_F(EditorFields, AnHtmlDescriptionIsShownAsTextAndSavedAsItWas)
{
    IAppointmentFields fields = Appointment("Call", "2024-06-03 10:00");
    fields.Description = "<HTML><body><b>Agenda</b></body></HTML>";
    auto& appointment = OpenStored(fields);
    EXPECT_EQ(appointment.Description().trimmed(), "Agenda");
    appointment.SetDescription("Mine");
    appointment.SetLocation("Here");
    EXPECT_EQ(Save(), Texts());
    EXPECT_EQ(Stored().Description, fields.Description);
}

TEST_F(EditorFields, AReadOnlyAppointmentShowsOnlyWhatItHas)
{
    IAppointment appointment;
    appointment.UniqueModelID = UniqueModelID::New();
    appointment.Calendar = {.CalendarID = QUuid::createUuid(), .Supported = Supported(0x1FFFF)};
    appointment.Location = "Hall";

    const auto shown = AppointmentPermissions::Of(appointment);
    EXPECT_TRUE(shown.IsSubjectVisible && shown.IsLocationVisible && shown.IsStartEndDateTimeVisible);
    EXPECT_FALSE(shown.IsSubjectEnabled || shown.IsLocationEnabled || shown.IsStartEndDateTimeEnabled);
    EXPECT_FALSE(shown.IsSaveEnabled || shown.IsCopyEnabled || shown.IsDeleteEnabled);
    EXPECT_FALSE(shown.IsReminderVisible || shown.IsDescriptionVisible || shown.IsCategoryColorVisible);

    // An addition that the calendar refused, and that it may not take edited either, is only here to copy or delete.
    appointment.SyncOperation = SyncOperation::ToBeAdded;
    appointment.SyncStatus = AppointmentSyncStatus::Error;
    appointment.Enabled = Supported::Delete;
    const auto refused = AppointmentPermissions::Of(appointment);
    EXPECT_TRUE(refused.IsCopyEnabled && refused.IsDeleteEnabled);
    EXPECT_FALSE(refused.IsSaveEnabled || refused.IsSubjectEnabled || refused.IsLocationEnabled);
}

TEST_F(EditorFields, AnotherCalendarDropsWhatItCannotHoldButNotTheEmoji)
{
    const ICalendar rich{.CalendarID = QUuid::createUuid(), .CategoryID = 4, .Supported = Supported(0x1FFFF)};
    const ICalendar plain{
        .CalendarID = QUuid::createUuid(), .CategoryID = 8, .Supported = Supported::Edit | Supported::Subject};
    AppointmentViewAppointment appointment(GetNewAppointment(false, At("2024-06-03 10:00")), {{{}, rich}, {{}, plain}},
                                           prompts);
    auto& people = *appointment.MeetingDetails();
    EXPECT_EQ(people.MessageText(), Localizer::GetString("InvitesNoCalendarMessage"));

    appointment.SetCalendarIndex(0);
    appointment.SetSubject("🎉 Party");
    appointment.SetColorIndex(3);
    appointment.Recurrency()->SetRecurrencyChecked(true);
    people.SetSearchText("ann@example.org");
    people.chooseSuggestion(0);
    EXPECT_EQ(people.InviteesMenuItemText(), "People (1)");

    appointment.SetCalendarIndex(1);
    const IAppointment result = appointment.Persist();
    EXPECT_EQ(result.Subject, "🎉 Party");
    EXPECT_FALSE(result.AppointmentCategoryID || result.IsRecurrence() || result.IsMeeting);
    EXPECT_EQ(people.MessageText(), Localizer::GetString("InvitesNotSupported"));
    EXPECT_TRUE(WaitForWorkers());
}

TEST_F(EditorFields, PeopleAreFoundAndAddedOnce)
{
    for (const QString name : {"A", "B", "C"})
        service->Contacts.push_back({{.DisplayName = name, .EmailAddress = name + "@team.example"}, name});
    Connect();
    auto& people = *OpenNew().MeetingDetails();

    people.SetSearchText(" team ");
    EXPECT_THAT(Offered(*people.Suggestions()), ElementsAre("Invite team", "A", "B", "C"));
    people.chooseSuggestion(0);
    EXPECT_THAT(Done(), ElementsAre("\"team\" is not a valid e-mail address."));
    people.chooseSuggestion(2);
    EXPECT_EQ(people.SearchText(), "");
    people.SetSearchText("b@TEAM.example");
    people.chooseSuggestion(0);

    EXPECT_THAT(editor.Appointment()->Persist().Invitees, ElementsAre(MeetingPerson{"B", "B@team.example"}));
}

TEST_F(EditorFields, AtMostFiveSuggestionsWithTheTypedTextFirst)
{
    for (int number = 1; number <= 7; ++number)
        service->Put({Appointment("Yoga " + QString::number(number), "2024-05-10 10:00")});
    Connect();
    auto& appointment = OpenNew();
    const auto offeredFor = [&](const QString& typed) {
        appointment.SetSubject(typed);
        appointment.suggestSubjects();
        return Offered(*appointment.SubjectSuggestions());
    };

    EXPECT_EQ(offeredFor("Yo").size(), 5);
    EXPECT_EQ(offeredFor("Yo").front(), "Yo");
    EXPECT_THAT(offeredFor("Yoga 3"), ElementsAre("Yoga 3"));
    EXPECT_THAT(offeredFor("Judo"), ElementsAre());
    ApplicationSettings::Instance().Suggestions.Set(false);
    EXPECT_THAT(offeredFor("Yo"), ElementsAre());
}

TEST_F(EditorFields, ASlowSearchDoesNotOverwriteALaterOne)
{
    SuggestionList list;
    std::binary_semaphore release(0);
    auto slow = list.Search({}, [&] {
        release.acquire();
        return SuggestionList::Entries{{"old"}};
    });
    list.Search({}, [] { return SuggestionList::Entries{{"new"}}; });
    EXPECT_THAT(Offered(list), ElementsAre("new"));
    release.release();
    ASSERT_TRUE(WaitUntil([&] { return slow.isReady(); }));
    EXPECT_THAT(Offered(list), ElementsAre("new"));
}

} // namespace
} // namespace Brevant
