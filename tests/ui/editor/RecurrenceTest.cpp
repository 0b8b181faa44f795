#include "EditorRules.h"

namespace Brevant {
namespace {

using enum DayOfWeek;
using testing::ElementsAre;
using Recurrency = AppointmentViewRecurrency;
using DayType = RecurrenceDayOfWeekType;

struct EditorRecurrence : EditorRules
{
    Recurrency& NewSeries(const char* start = "2024-05-17 10:00")
    {
        Recurrency& recurrency = *OpenNew(start).Recurrency();
        recurrency.SetRecurrencyChecked(true);
        return recurrency;
    }

    static QStringList TickedDays(const Recurrency& recurrency)
    {
        QStringList days;
        for (const QVariant& box : recurrency.DayCheckBoxes()) {
            if (box.toMap()["isChecked"].toBool())
                days << box.toMap()["label"].toString();
        }
        return days;
    }

    /// The rest of the series changes, its repetition stays as it is.
    void ExpectLeftAlone(const RecurrencePatternBase& pattern, const QString& summary)
    {
        auto& appointment = OpenStored(Series("Exam", "2024-06-03 10:00", pattern));
        const auto before = Stored().RecurrenceInfo;
        EXPECT_FALSE(appointment.Recurrency()->IsPatternVisible());
        EXPECT_EQ(appointment.Recurrency()->Summary(), summary);

        appointment.SetSubject("Resit");
        appointment.Times()->StartTime()->pickHour(11);
        EXPECT_EQ(Save(), Texts());
        EXPECT_EQ(Stored().Subject, "Resit");
        EXPECT_EQ(Stored().StartDateTime, At("2024-06-03 11:00"));
        EXPECT_EQ(Stored().RecurrenceInfo, before);
    }

    static QString Ordinal(const Recurrency& recurrency)
    {
        return recurrency.OrdinalDays().at(recurrency.OrdinalDayIndex());
    }
};

TEST_F(EditorRecurrence, EveryKindOfPatternSurvivesTheControls)
{
    const DateTime start = At("2024-05-17 10:00");
    const RecurrencePatternEnding tenTimes{{}, 10};
    const std::pair<RecurrencePatternBase, const char*> cases[] = {
        {RecurrencePatternDaily(3, RecurrencePatternEnding{At("2024-06-05 10:00"), {}}),
         "Every 3 Days, Ends On 6/5/2024"},
        {RecurrencePatternWeekly(2, tenTimes, {Monday, Thursday}), "Every 2 Weeks, On Mon, Thu, Ends After 10 times"},
        {RecurrencePatternAbsoluteMonthly(2, {}, 31), "Every 2 Months, On the 31st Day of the month, Ends Never"},
        {RecurrencePatternRelativeMonthly(2, {}, DayType::Day, -1),
         "Every 2 Months, On the Last Day of the month, Ends Never"},
        {RecurrencePatternAbsoluteYearly(2, {}, 29, 2), "Every 2 Years, On the 29th Day Of February, Ends Never"},
        {RecurrencePatternRelativeYearly(2, {}, DayType::Friday, 3, 5),
         "Every 2 Years, On the 3rd Friday Of May, Ends Never"},
    };
    for (const auto& [pattern, line] : cases) {
        const RecurrenceChoices choices = RecurrenceChoices::From(pattern, start);
        EXPECT_EQ(choices.ToPattern(start), pattern) << line;
        EXPECT_EQ(choices.ToReadonlyLine(), line);
    }
}

TEST_F(EditorRecurrence, TheChoicesFollowTheStartUntilSeveralDaysAreTicked)
{
    Connect();
    Recurrency& recurrency = NewSeries("2024-05-15 10:00");
    Fennick::DateField& start = *editor.Appointment()->Times()->StartDate();
    start.Pick(At("2024-05-17"));
    EXPECT_THAT(TickedDays(recurrency), ElementsAre("Fri"));
    EXPECT_EQ(Ordinal(recurrency), "17th");

    recurrency.toggleDay(0);
    start.Pick(At("2024-05-21"));
    EXPECT_THAT(TickedDays(recurrency), ElementsAre("Mon", "Fri"));
    EXPECT_THAT(TickedDays(NewSeries("2024-05-15 10:00")), ElementsAre("Wed"));
}

TEST_F(EditorRecurrence, SavingMovesTheStartOntoThePattern)
{
    Connect();
    Recurrency& recurrency = NewSeries();
    recurrency.SetTimeSpanIndex(Recurrency::InMonths);
    recurrency.SetOrdinalDayIndex(31);
    EXPECT_EQ(Save(), Texts());

    EXPECT_EQ(Stored().RecurrenceInfo->Pattern, RecurrencePatternRelativeMonthly(1, {}, DayType::Day, -1));
    EXPECT_EQ(Stored().StartDateTime, At("2024-05-31 10:00"));
    EXPECT_EQ(Stored().EndDateTime, At("2024-05-31 11:00"));
}

TEST_F(EditorRecurrence, RulesThatGiveNothingAreRefused)
{
    Connect();
    const std::function<void(Recurrency&)> mistakes[] = {
        [](Recurrency& rule) { rule.SetTimeSpanNumber(""); },
        [](Recurrency& rule) { rule.SetTimeSpanNumber("99999999999"); },
        [](Recurrency& rule) { rule.toggleDay(4); },
        [](Recurrency& rule) {
            rule.SetEndIndex(Recurrency::AfterXInstances);
            rule.SetNumberOfRepititions("0");
        },
        [](Recurrency& rule) {
            rule.SetTimeSpanIndex(Recurrency::InMonths);
            rule.SetOrdinalDayIndex(0);
            rule.SetEndIndex(Recurrency::OnDate);
            rule.EndDate()->Pick(At("2024-05-31"));
        },
    };
    for (const auto& mistake : mistakes) {
        Recurrency& recurrency = NewSeries();
        mistake(recurrency);
        EXPECT_EQ(Save(), Texts({"InvalidRecurrenceData"}));
        EXPECT_EQ(editor.Appointment()->Times()->StartDateTime(), At("2024-05-17 10:00"));
        recurrency.SetRecurrencyChecked(false);
        EXPECT_EQ(editor.Appointment()->FindProblem(), std::nullopt);
    }
}

TEST_F(EditorRecurrence, EveryFewYearsNeedsACalendarThatCan)
{
    IAppointment appointment = GetNewAppointment(false, At("2024-05-17 10:00"));
    Recurrency recurrency(appointment);
    recurrency.SetRecurrencyChecked(true);
    recurrency.SetTimeSpanIndex(Recurrency::InYears);
    EXPECT_EQ(recurrency.FindProblem(appointment), std::nullopt);
    recurrency.SetTimeSpanNumber("2");
    EXPECT_EQ(recurrency.FindProblem(appointment), "InvalidYearPatternExchange");
    appointment.Calendar.Supported = AppointmentSupportedType::RecurrencePatternMultipleYears;
    EXPECT_EQ(recurrency.FindProblem(appointment), std::nullopt);
}

TEST_F(EditorRecurrence, TheEndDateIsTheDayOfTheLastOccurrence)
{
    Connect();
    Recurrency& recurrency = NewSeries("2024-06-05 10:00");
    recurrency.SetTimeSpanIndex(Recurrency::InDays);
    recurrency.SetEndIndex(Recurrency::OnDate);
    recurrency.EndDate()->Pick(At("2024-06-05"));
    EXPECT_EQ(Save(), Texts());
    EXPECT_THAT(Days(), ElementsAre("06-05"));
}

TEST_F(EditorRecurrence, AnEndOnADateIsProposedAndPickedFromTheSeriesStartOn)
{
    Connect();
    const std::pair<const char*, const char*> proposals[] = {
        {"2024-05-01 10:00", "2024-05-15"},
        {"2024-06-05 10:00", "2024-06-05"},
    };
    for (const auto& [start, proposed] : proposals) {
        Recurrency& recurrency = NewSeries(start);
        recurrency.SetEndIndex(Recurrency::OnDate);
        EXPECT_EQ(recurrency.EndDate()->SelectedDate().Date(), At(proposed)) << start;
    }

    Fennick::DateField& end = *editor.Appointment()->Recurrency()->EndDate();
    end.Pick(At("2024-06-04"));
    EXPECT_EQ(end.SelectedDate().Date(), At("2024-06-05"));
    end.moveToSelection();
    const QVariantList days = end.Days();
    const auto isPickable = [&](int day) {
        const auto cell = std::ranges::find_if(days, [&](const QVariant& cell) {
            return cell.toMap()["inMonth"].toBool() && cell.toMap()["text"].toInt() == day;
        });
        return cell->toMap()["enabled"].toBool();
    };
    EXPECT_FALSE(isPickable(4));
    EXPECT_TRUE(isPickable(5));
    EXPECT_FALSE(end.CanGoBack());

    Fennick::DateField& start = *editor.Appointment()->Times()->StartDate();
    start.Pick(At("2024-06-12"));
    EXPECT_EQ(end.SelectedDate().Date(), At("2024-06-12")) << "an end passed by the start moves with it";
    end.Pick(At("2024-06-11"));
    EXPECT_EQ(end.SelectedDate().Date(), At("2024-06-12")) << "an end before the new start is not offered";
    end.Pick(At("2024-06-26"));
    start.Pick(At("2024-06-19"));
    EXPECT_EQ(end.SelectedDate().Date(), At("2024-06-26")) << "an end after the start stays";
    EXPECT_EQ(Save(), Texts());
    EXPECT_THAT(Days(), ElementsAre("06-19", "06-26"));
}

TEST_F(EditorRecurrence, AnEndingJustBeforeAnOccurrenceDoesNotBringItBack)
{
    const RecurrencePatternEnding ending{At("2024-06-05 09:59:59"), {}};
    auto& appointment = OpenStored(Series("Run", "2024-06-03 10:00", RecurrencePatternDaily(1, ending)));
    appointment.Times()->StartTime()->pickHour(8);
    EXPECT_EQ(Save(), Texts());
    EXPECT_THAT(Days(), ElementsAre("06-03", "06-04"));
}

TEST_F(EditorRecurrence, WhatTheControlsDoNotShowIsCarriedOver)
{
    IAppointment series{Series("Run", "2024-06-03 10:00", RecurrencePatternWeekly(1, {}, {Monday}, Sunday))};
    series.UniqueModelID = UniqueModelID::New();
    series.Enabled = AppointmentSupportedType::RecurrencePattern;
    series.RecurrenceInfo->Pattern->ExcludedDates = {At("2024-06-10 10:00")};
    series.RecurrenceInfo->Pattern->IncludedDates = {At("2024-06-12 15:00")};
    RecurrencePatternBase expected = *series.RecurrenceInfo->Pattern;
    expected.Interval = 2;

    Recurrency recurrency(series);
    recurrency.SetTimeSpanNumber("2");
    recurrency.Persist(series);
    EXPECT_EQ(series.RecurrenceInfo->Pattern, expected);
}

TEST_F(EditorRecurrence, ARuleThatCannotBeShownIsLeftAlone)
{
    RecurrencePatternBase dates = RecurrencePatternDatesList(1, {});
    dates.IncludedDates = {At("2024-06-03 10:00"), At("2024-06-20 10:00")};
    ExpectLeftAlone(dates, "A list of dates");
}

TEST_F(EditorRecurrence, AReceivedRuleIsLeftAloneAndSaysSo)
{
    ExpectLeftAlone(RecurrencePatternRule("FREQ=MONTHLY;BYDAY=MO", {}),
                    "It repeats by a rule of its calendar that cannot be changed here; everything else can.");
}

TEST_F(EditorRecurrence, TheFifthFridayStaysTheFifth)
{
    const auto fifthFriday = RecurrencePatternRelativeMonthly(1, {}, DayType::Friday, 5);
    auto& appointment = OpenStored(Series("Drinks", "2024-05-31 17:00", fifthFriday));
    EXPECT_THAT(appointment.Recurrency()->OrdinalDays(), ElementsAre("1st", "2nd", "3rd", "4th", "5th", "Last"));
    EXPECT_EQ(Ordinal(*appointment.Recurrency()), "5th");

    appointment.Times()->StartTime()->pickHour(18);
    EXPECT_EQ(Save(), Texts());
    EXPECT_EQ(Stored().RecurrenceInfo->Pattern->DayOfWeekIndex, 5);
}

} // namespace
} // namespace Brevant
