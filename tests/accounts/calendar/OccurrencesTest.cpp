/*
 * Checks how a series is expanded into occurrences, and how changes by the service and by the user
 * are laid over them. A changed occurrence is tied to its slot, the start it has by the pattern,
 * wherever it has moved. Some tests fill a cached series by hand and expand it directly; the
 * others pass through the service, a sync and the account, which also covers ids, stored dates and
 * time zones.
 */
#include "accounts/calendar/AccountFixture.h"

namespace Brevant {
namespace {

class OccurrencesTest : public AccountFixture
{
protected:
    /// Mondays at 10:00 from 4 March, four times.
    static MemoryEvent Mondays()
    {
        return {
            Series("Weekly", "2024-03-04 10:00", RecurrencePatternWeekly(1, {{.ByNumber = 4}}, {DayOfWeek::Monday})),
            "s"};
    }

    // The first time names the slot that is changed, the second the new start. The event has no id
    // of its own.
    static MemoryEvent Moved(const char* from, const char* to)
    {
        return {Appointment("Theirs", to), {}, {}, {}, At(from)};
    }

    // A cancellation needs only its slot and the flag; its appointment fields stay empty.
    static MemoryEvent Cancelled(const char* start) { return {{}, {}, {}, {}, At(start), true}; }

    static QStringList Expand(const CachedAppointment& series, const char* from, const char* to)
    {
        QStringList lines;
        for (const ICalendarItem& item : series.GetCalendarItems(At(from), At(to)))
            lines += item.StartDateTime.ToString("MM-dd ") + item.Subject;
        return lines;
    }
};

TEST_F(OccurrencesTest, TheUsersEditsLieOverThoseOfTheService)
{
    // The occurrence of 11 March is changed, and the week from 18 March is looked at.
    const char* const slot = "2024-03-11 10:00";
    // An occurrence belongs to the week of its final start. Moved by the service to 19 March and
    // by the user to 12 March, it shows only in the week of the 11th. A cancellation beats the
    // service's move, but the user's edit beats a cancellation. A change for 12 March is ignored,
    // since the series has no start on that day.
    const struct
    {
        const char* Name;
        std::vector<MemoryEvent> Theirs;
        const char* Mine;
        QStringList Week11;
        QStringList Week18;
    } cases[] = {
        {"moved in", {Moved(slot, "2024-03-19 10:00")}, nullptr, {}, {"03-18 Weekly", "03-19 Theirs"}},
        {"moved in by both", {Moved(slot, "2024-03-19 10:00")}, "2024-03-20 10:00", {}, {"03-18 Weekly", "03-20 Mine"}},
        {"moved out and back", {Moved(slot, "2024-03-19 10:00")}, "2024-03-12 10:00", {"03-12 Mine"}, {"03-18 Weekly"}},
        {"moved and cancelled", {Moved(slot, "2024-03-19 10:00"), Cancelled(slot)}, nullptr, {}, {"03-18 Weekly"}},
        {"cancelled but edited", {Cancelled(slot)}, slot, {"03-11 Mine"}, {"03-18 Weekly"}},
        {"no such slot", {Moved("2024-03-12 10:00", "2024-03-13 10:00")}, nullptr, {"03-11 Weekly"}, {"03-18 Weekly"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        CachedMemoryAppointment series;
        series.Calendar.Display = true;
        series.SetProviderItem(Mondays());
        series.ModifiedOrDeletedOccurences.assign(test.Theirs.begin(), test.Theirs.end());
        // A null time stands for a slot that the user has not edited.
        if (test.Mine)
            series.UpdateOccurence(At(slot), Appointment("Mine", test.Mine));

        EXPECT_EQ(Expand(series, "2024-03-11", "2024-03-18"), test.Week11);
        EXPECT_EQ(Expand(series, "2024-03-18", "2024-03-25"), test.Week18);
    }
}

TEST_F(OccurrencesTest, ASeriesWithinADayShowsEachChangedOccurrenceWhereverItsKeptStartsLie)
{
    // Every ten minutes since January, of which the starts nearest today (15 March) are kept. The service moves a slot
    // of April to February and cancels one of today's; the user moves one of February to April.
    CachedMemoryAppointment series;
    series.Calendar.Display = true;
    series.SetProviderItem(
        MemoryEvent{Series("Often", "2024-01-01 00:00", RecurrencePatternRule("FREQ=MINUTELY;INTERVAL=10", {})), "s"});
    // Both moved slots, and the days they move to, lie weeks away from today, so they must be
    // found without relying on the starts that are kept. The new times end in 5 minutes, which no
    // regular start does.
    series.ModifiedOrDeletedOccurences = {Moved("2024-04-10 10:00", "2024-02-10 10:05"), Cancelled("2024-03-15 11:00")};
    series.UpdateOccurence(At("2024-02-05 09:00"), Appointment("Mine", "2024-04-02 09:05"));

    QStringList changed;
    bool isCancelledShown = false;
    for (const ICalendarItem& item : series.GetCalendarItems(At("2024-01-01"), At("2024-06-01"))) {
        const QString line = item.StartDateTime.ToString("MM-dd HH:mm ") + item.Subject;
        if (item.Subject != "Often")
            changed += line;
        isCancelledShown = isCancelledShown || line == "03-15 11:00 Often";
    }
    EXPECT_THAT(changed, testing::UnorderedElementsAre("02-10 10:05 Theirs", "04-02 09:05 Mine"));
    EXPECT_FALSE(isCancelledShown);
    // The lookup goes by slot: asking for 10 April returns the occurrence that now starts in
    // February, and a cancelled slot returns nothing.
    EXPECT_EQ(series.GetOccurrence(At("2024-04-10 10:00")).value().StartDateTime, At("2024-02-10 10:05"));
    EXPECT_FALSE(series.GetOccurrence(At("2024-03-15 11:00")));
}

TEST_F(OccurrencesTest, ASeriesWithinADayShowsNoChangedOccurrenceOfASlotOutsideItsDates)
{
    // Every ten minutes since January; the service moved one slot to 20 March, as it moves those of an ordinary series.
    const struct
    {
        const char* Name;
        std::optional<RecurrencePatternEnding> Ending;
        std::vector<DateTime> Excluded;
        std::vector<DateTime> Added;
        const char* Slot;
        QStringList Changed;
    } cases[] = {
        {"after the series was ended before it",
         RecurrencePatternEnding{.ByDate = At("2024-03-31 23:59")},
         {},
         {},
         "2024-04-10 10:00",
         {}},
        {"excluded", std::nullopt, {At("2024-03-16 10:00")}, {}, "2024-03-16 10:00", {}},
        {"before the series' start", std::nullopt, {}, {}, "2023-12-31 10:00", {}},
        {"added after the end",
         RecurrencePatternEnding{.ByDate = At("2024-03-31 23:59")},
         {},
         {At("2024-04-10 10:03")},
         "2024-04-10 10:03",
         {"03-20 10:05 Theirs"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        RecurrencePatternBase pattern = RecurrencePatternRule("FREQ=MINUTELY;INTERVAL=10", test.Ending);
        pattern.ExcludedDates = test.Excluded;
        pattern.IncludedDates = test.Added;
        CachedMemoryAppointment series;
        series.Calendar.Display = true;
        series.SetProviderItem(MemoryEvent{Series("Often", "2024-01-01 00:00", pattern), "s"});
        series.ModifiedOrDeletedOccurences = {Moved(test.Slot, "2024-03-20 10:05")};

        QStringList changed;
        for (const ICalendarItem& item : series.GetCalendarItems(At("2023-12-01"), At("2024-06-01"))) {
            if (item.Subject != "Often")
                changed += item.StartDateTime.ToString("MM-dd HH:mm ") + item.Subject;
        }
        EXPECT_EQ(changed, test.Changed);
    }
}

TEST_F(OccurrencesTest, AMovedOccurrenceKeepsItsIdAndExtendsTheSeries)
{
    const UniqueModelID id = Receive(Mondays());
    Service->PutOccurrence("s", Moved("2024-03-11 10:00", "2024-04-10 14:00"));
    Sync();

    // The last regular Monday is 25 March, so the occurrence moved to 10 April is the last item.
    const IAppointment moved = Get(Items().back().UniqueModelID);
    // The id is still built from the original slot, so references to the occurrence survive the
    // move.
    EXPECT_EQ(moved.UniqueModelID, Occurrence(id, "2024-03-11 10:00"));
    EXPECT_EQ(moved.StartDateTime, At("2024-04-10 14:00"));
    EXPECT_EQ(moved.Subject, "Theirs");
    EXPECT_EQ(moved.RecurrenceType, RecurrenceType::Occurence);
    EXPECT_EQ(moved.RecurrenceSeriesId, id);
    EXPECT_FALSE(moved.RecurrenceInfo);
    EXPECT_FALSE(IsSet(moved.Enabled, AppointmentSupportedType::RecurrencePattern));
    // The series now lasts until the moved occurrence ends, 14:00 plus its hour, and no longer
    // just to 25 March.
    EXPECT_EQ(Get(id).RecurrenceEndDate, At("2024-04-10 15:00"));
}

TEST_F(OccurrencesTest, OverlappingOccurrencesAreToldApart)
{
    IAppointmentFields longDays = ThreeDays();
    // With 36 hours each, one occurrence is still running when the next day's begins. A search by
    // time alone would find two, so the start has to decide.
    longDays.EndDateTime = longDays.StartDateTime.AddHours(36);
    EXPECT_EQ(Get(Occurrence(Add(longDays), "2024-03-19 09:00")).StartDateTime, At("2024-03-19 09:00"));
}

TEST_F(OccurrencesTest, ASeriesRunsOnTheClockOfItsOwnZone)
{
    // Mondays at 19:00 in New York, whose summer time starts on 10 March, three weeks before Berlin's.
    MemoryEvent series{
        Series("Call", "2024-03-05 01:00", RecurrencePatternWeekly(1, {{.ByNumber = 5}}, {DayOfWeek::Monday})), "s"};
    // 19:00 in New York is 01:00 on Tuesday in Berlin, but 00:00 from 10 March until Berlin
    // changes its clocks too on 31 March. The pattern's Monday therefore applies in the series'
    // zone, not to the local date.
    series.TimeZone = "America/New_York";
    Service->Put(series);
    // The slot is given in local time, here the occurrence of Monday 18 March in New York.
    Service->PutOccurrence("s", Cancelled("2024-03-19 00:00"));
    Sync();

    EXPECT_THAT(Shown(), ElementsAre("03-05 01:00 Call", "03-12 00:00 Call", "03-26 00:00 Call", "04-02 01:00 Call"));
    EXPECT_EQ(Get(Items().at(1).UniqueModelID).StartDateTime, At("2024-03-12 00:00"));
}

TEST_F(OccurrencesTest, ASeriesIsCutOffAtTheEndOfTheDayBefore)
{
    const UniqueModelID id = Receive(Mondays());
    EXPECT_FALSE(Account->IsFirstOccurrence(id, At("2024-03-11 10:00")));
    Account->DeleteAppointment(Occurrence(id, "2024-03-04 10:00"));
    // Deleting the occurrence of 4 March makes that of the 11th the first one that is left.
    EXPECT_TRUE(Account->IsFirstOccurrence(id, At("2024-03-11 10:00")));

    const IAppointmentFields ended = Account->EndSeriesAppointment(id, At("2024-03-18 10:00"));
    Account->UpdateAppointment(id, ended);

    // The end by date replaces the count of four. 23:59 on the 17th keeps all of that day and
    // excludes the occurrence of the 18th, from which the series is cut off.
    EXPECT_EQ(ended.RecurrenceInfo->Pattern->Ending, RecurrencePatternEnding{.ByDate = At("2024-03-17 23:59")});
    EXPECT_THAT(Shown(), ElementsAre("03-11 10:00 Weekly"));
    const UniqueModelID single = Add(Appointment("Single", "2024-03-18 10:00"));
    EXPECT_THAT([&] { Account->EndSeriesAppointment(single, {}); }, ThrowsWith("Appointment is not a series"));
}

TEST_F(OccurrencesTest, HistoryIsWhatEndedBeforeTheMonthsKept)
{
    // The clock stands at 10:00 on 15 March 2024 and six months are kept. An hour from 08:59 ends
    // at 09:59 and is history; one from 09:00 ends exactly at the limit and is not. A series is
    // judged by its last occurrence, so an endless one never becomes history.
    const std::pair<IAppointmentFields, bool> cases[] = {
        {Appointment("Just outside", "2023-09-15 08:59"), true},
        {Appointment("Just inside", "2023-09-15 09:00"), false},
        {Series("Ended", "2020-01-01 09:00", RecurrencePatternDaily(1, {{.ByNumber = 3}})), true},
        {Series("Endless", "2020-01-01 09:00", RecurrencePatternDaily(1, {})), false},
    };
    for (const auto& [fields, isHistoric] : cases) {
        CachedMemoryAppointment appointment;
        appointment.SetProviderItem(MemoryEvent{fields});
        EXPECT_EQ(appointment.IsHistoric(), isHistoric) << fields.Subject.toStdString();
    }
}

} // namespace
} // namespace Brevant
