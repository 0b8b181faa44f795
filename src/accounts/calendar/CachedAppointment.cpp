/*
 * Lays the user's unsent edits over what the service holds for an appointment and answers from the
 * result: dates, occurrences, permissions and views. Most answers start from CurrentFieldValues,
 * which picks the pending values or else the provider item, mapped on first use. For a series,
 * GetOccurrenceChanges merges changes, cancellations and edits into one map, and ExpandReccurence
 * lays that map over the starts of the rule. The key throughout is the start an occurrence has in
 * the unchanged series, so a moved occurrence is still found, and Update must shift those keys
 * with the series.
 */
#include "accounts/calendar/CachedAppointment.h"

#include "accounts/calendar/AppointmentDbData.h"
#include "common/errors/Exception.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"
#include "common/time/TimeZoneHelper.h"

#include <algorithm>

namespace Brevant {
namespace {

using DateTimeRange::IsInRange;

// Null unless the fields are marked as recurring and also carry a pattern. The pointer leads into
// `fields`, so it must not outlive them.
const RecurrencePatternBase* PatternOf(const CachedAppointmentFields& fields)
{
    const bool hasPattern =
        fields.RecurrenceType != RecurrenceType::None && fields.RecurrenceInfo && fields.RecurrenceInfo->Pattern;
    return hasPattern ? &*fields.RecurrenceInfo->Pattern : nullptr;
}

TimeSpan DurationOf(const CachedAppointmentFields& fields)
{
    return fields.EndDateTime - fields.StartDateTime;
}

/// Whether a series' dates leave room for a start at `slot`, as far as they tell without a search of its rule: an added
/// start, or one neither before the series' own start, nor excluded, nor after the date it ends by.
bool IsWithinTheDatesOf(const CachedAppointmentFields& fields, const RecurrencePatternBase& pattern, DateTime slot)
{
    // Exclusion is tested first, so a start in both lists counts as excluded. An added start is
    // accepted before the date checks and may lie outside them.
    if (std::ranges::find(pattern.ExcludedDates, slot) != pattern.ExcludedDates.end())
        return false;
    if (std::ranges::find(pattern.IncludedDates, slot) != pattern.IncludedDates.end())
        return true;
    const auto& ending = pattern.Ending;
    // The end date itself still counts: with `ByDate` at 13 May 23:59, a slot at 13 May 15:00
    // passes and one at 14 May 00:00 does not. An ending without a date sets no limit here.
    return slot >= fields.StartDateTime && !(ending && ending->ByDate && slot > *ending->ByDate);
}

AppointmentOccurence ChangedOccurrence(DateTime originalStart, CachedAppointmentFields fields, bool isPending)
{
    // The constructor takes the new start as the original one too, so for a moved occurrence the
    // original start has to be set afterwards. The times are read here because `fields` is moved
    // from two lines below.
    AppointmentOccurence occurrence(fields.StartDateTime, fields.EndDateTime);
    occurrence.OriginalStartDateTime = originalStart;
    occurrence.OwnFields = std::make_shared<const CachedAppointmentFields>(std::move(fields));
    occurrence.IsPending = isPending;
    return occurrence;
}

/// Null for fields without an ending.
template <class Fields>
auto EndingOf(Fields& fields) -> decltype(&*fields.RecurrenceInfo->Pattern->Ending)
{
    auto& info = fields.RecurrenceInfo;
    return info && info->Pattern && info->Pattern->Ending ? &*info->Pattern->Ending : nullptr;
}

/// An ending date that the edit leaves as it was moves with the series' time of day, so that the series still ends
/// with the same occurrence: a series of whole days that ends on 1 March keeps that day when it gets a time.
void MoveUnchangedEnding(CachedAppointmentFields& fields, const CachedAppointmentFields& before, TimeSpan shift)
{
    // Both endings are needed: only one equal to the old one was left alone by the edit, and a
    // date that the user has just chosen must not be shifted.
    RecurrencePatternEnding* ending = EndingOf(fields);
    const RecurrencePatternEnding* old = EndingOf(before);
    // With a shift of nine hours, an end of 1 March 00:00 becomes 1 March 09:00, so the occurrence
    // that now starts at 09:00 on that day is not past the end.
    if (shift != TimeSpan() && ending && old && ending->ByDate && *ending == *old)
        *ending->ByDate += shift;
}

/// Keeps what explains a recurrence, and nothing of who, what or where.
void RemovePersonalValues(CachedAppointmentFields& fields)
{
    for (QString* text : {&fields.Subject, &fields.Location, &fields.Description, &fields.MeetingUrl, &fields.Url})
        text->clear();
    fields.Organizer.reset();
    fields.Invitees.clear();
}

} // namespace

void CachedAppointment::SetProviderItem(Brevant::ProviderItem item)
{
    providerItem_ = std::move(item);
    // The cached values were mapped from the old item. This also ends the life of any reference
    // that ProviderFieldValues returned before.
    providerFieldValues_.reset();
}

// The reference leads into the pending values or the cache, so it holds only until the next edit
// or the next SetProviderItem. Copy the values to keep them longer.
const CachedAppointmentFields& CachedAppointment::CurrentFieldValues() const
{
    return Pending.HasValues() ? *Pending.Values : ProviderFieldValues();
}

const CachedAppointmentFields& CachedAppointment::ProviderFieldValues() const
{
    // Mapping can throw for an event that cannot be understood. The cache then stays empty, so the
    // next call tries again, and even a simple question such as IsSeries can throw.
    if (!providerFieldValues_)
        providerFieldValues_ = MapToAppointmentFieldValues(providerItem_);
    return *providerFieldValues_;
}

bool CachedAppointment::IsInvitation() const
{
    return CurrentFieldValues().IsMeeting && !CurrentFieldValues().IsUserOrganizer;
}

std::optional<DateTime> CachedAppointment::RecurrenceEndDate() const
{
    const CachedAppointmentFields& fields = CurrentFieldValues();
    const RecurrencePatternBase* pattern = PatternOf(fields);
    if (!pattern)
        return std::nullopt;
    // No value here means that the rule has no end, and then no changed occurrence can give it
    // one.
    std::optional<DateTime> end = pattern->GetRecurrenceEndDate(fields.StartDateTime, DurationOf(fields), RuleZone());
    if (!end)
        return std::nullopt;
    // An occurrence moved past the end of the rule extends the series: if the rule ends on 10
    // March at 10:00 and one occurrence now ends on 12 March at 11:00, the latter is returned.
    // Deleted occurrences have no value and do not shorten it.
    for (const auto& [originalStart, changed] : GetOccurrenceChanges()) {
        if (changed)
            end = std::max(*end, changed->EndDateTime);
    }
    return end;
}

bool CachedAppointment::IsInDateRange(DateTime rangeStartDate, DateTime rangeEndDate) const
{
    const CachedAppointmentFields& fields = CurrentFieldValues();
    // A series without an end date is taken to run to the largest date, so it is in range for
    // whatever lies after its start.
    const DateTime end = IsSeries() ? RecurrenceEndDate().value_or(DateTime::MaxValue()) : fields.EndDateTime;
    return IsInRange(fields.StartDateTime, end, rangeStartDate, rangeEndDate);
}

bool CachedAppointment::IsHistoric() const
{
    return IsHistoric(IsSeries() ? RecurrenceEndDate() : CurrentFieldValues().EndDateTime);
}

bool CachedAppointment::IsHistoric(std::optional<DateTime> endDateTime)
{
    // No end date means endless, which is never historic. With 12 months of history, an
    // appointment counts once its end lies more than 12 months back.
    return endDateTime &&
           *endDateTime < Clock::Now().AddMonths(-ApplicationSettings::Instance().MaxHistoryDataInMonths());
}

// The shift, the keys of the edits and the ending are all worked out against the old values, so
// this must be done before Pending.Update replaces them.
void CachedAppointment::Update(CachedAppointmentFields fields)
{
    // An edit names its occurrence by the start that the series gives it.
    const TimeSpan shift = fields.StartDateTime.TimeOfDay() - CurrentFieldValues().StartDateTime.TimeOfDay();
    // When a series moves from 09:00 to 10:00, the edit of 5 May 09:00 becomes that of 5 May
    // 10:00; otherwise it would match no start of the rule. Only the time of day counts: a new
    // start date alone moves no edit.
    for (CachedAppointmentOccurrenceFields& edit : ToBeModifiedOrDeletedOccurences)
        edit.OriginalStartDateTime += shift;
    MoveUnchangedEnding(fields, CurrentFieldValues(), shift);
    Pending.Update(std::move(fields));
    // Asked after the update, so it judges the new values. A single appointment has no occurrences
    // that the edits could name.
    if (!IsSeries())
        ToBeModifiedOrDeletedOccurences.clear();
}

void CachedAppointment::Delete()
{
    Pending.Delete();
    // Sent after the deletion, they would bring the series back.
    ToBeModifiedOrDeletedOccurences.clear();
}

void CachedAppointment::UpdateOccurence(DateTime originalStartDateTime, const CachedAppointmentFields& fields)
{
    SetOccurrenceEdit({fields, originalStartDateTime, SyncOperation::ToBeUpdated});
}

void CachedAppointment::DeleteOccurence(DateTime originalStartDateTime)
{
    // The values stay empty because a deletion is told by its original start and operation alone.
    SetOccurrenceEdit({{}, originalStartDateTime, SyncOperation::ToBeDeleted});
}

// A later edit replaces an earlier one of the same occurrence and goes to the end of the list.
// Deleting an occurrence and then updating it leaves just the update.
void CachedAppointment::SetOccurrenceEdit(CachedAppointmentOccurrenceFields edit)
{
    std::erase_if(ToBeModifiedOrDeletedOccurences,
                  [&](const auto& earlier) { return earlier.OriginalStartDateTime == edit.OriginalStartDateTime; });
    ToBeModifiedOrDeletedOccurences.push_back(std::move(edit));
}

std::vector<AppointmentOccurence> CachedAppointment::ExpandAllOccurrences(DateTime rangeStartDate,
                                                                          DateTime rangeEndDate) const
{
    const CachedAppointmentFields& fields = CurrentFieldValues();
    const RecurrencePatternBase* pattern = PatternOf(fields);
    if (!pattern)
        return {};
    const TimeSpan duration = DurationOf(fields);
    std::vector<AppointmentOccurence> occurrences;
    // Each occurrence gets the length of the series, and its original start equals its start.
    // ExpandReccurence looks up changes by that value.
    for (const DateTime start :
         pattern->ExpandRecurrenceStartDates(fields.StartDateTime, duration, rangeStartDate, rangeEndDate, RuleZone()))
        occurrences.emplace_back(start, start + duration);
    return occurrences;
}

// The zone named by the provider item belongs to the service's values, so it is not applied to
// pending ones, nor to whole days. The result is also null when the item names no zone or an
// unknown one.
const Zone* CachedAppointment::RuleZone() const
{
    // The user enters a pattern on the device's clock.
    if (Pending.HasValues() || CurrentFieldValues().IsAllDay)
        return nullptr;
    return StartZone();
}

const Zone* CachedAppointment::StartZone() const
{
    const QString zoneId = StartTimeZoneId();
    return zoneId.isEmpty() ? nullptr : TimeZoneHelper::FindTimeZone(zoneId);
}

CachedAppointment::OccurrenceChanges CachedAppointment::GetOccurrenceChanges() const
{
    // Each layer wins over the one before: the service's changes, its deletions, the user's edits.
    OccurrenceChanges changes;
    // If the service reports two changes for the same original start, the first is kept.
    for (auto& [originalStart, fields] : GetModifiedOccurrences())
        changes.try_emplace(originalStart, ChangedOccurrence(originalStart, std::move(fields), false));
    // The index adds an entry where there is none. An entry without a value is what hides the
    // occurrence of the rule, so a deletion must leave one behind.
    for (const DateTime originalStart : GetDeletedOccurrences())
        changes[originalStart].reset();
    for (const CachedAppointmentOccurrenceFields& edit : ToBeModifiedOrDeletedOccurences) {
        // An update puts a value into an entry that a cancellation emptied, so the user's edit
        // shows the occurrence again.
        auto& change = changes[edit.OriginalStartDateTime];
        if (edit.SyncOperation == SyncOperation::ToBeDeleted)
            change.reset();
        else
            change = ChangedOccurrence(edit.OriginalStartDateTime, edit, true);
    }
    return changes;
}

// Works in two passes: the first walks the starts of the rule and puts a changed occurrence in the
// place of its slot, the second adds changed ones whose slot was not met in the range.
std::vector<AppointmentOccurence> CachedAppointment::ExpandReccurence(DateTime rangeStartDate,
                                                                      DateTime rangeEndDate) const
{
    const auto inRange = [&](DateTime start, DateTime end) {
        return IsInRange(start, end, rangeStartDate, rangeEndDate);
    };
    const auto isShown = [&](const std::optional<AppointmentOccurence>& changed) {
        return changed && inRange(changed->StartDateTime, changed->EndDateTime);
    };

    OccurrenceChanges changes = GetOccurrenceChanges();
    // Of a series that repeats within a day the range keeps only the rule's starts nearest today, which need not hold
    // the slot of a changed occurrence: each changed one is shown where it lies, whatever starts are kept, unless its
    // slot lies outside the series' dates.
    const CachedAppointmentFields& fields = CurrentFieldValues();
    const RecurrencePatternBase* pattern = PatternOf(fields);
    // True only when there is a pattern, which is what lets the last loop dereference it.
    const bool isEveryChangeShown = pattern && pattern->RepeatsWithinADay();

    std::vector<AppointmentOccurence> occurrences;
    for (AppointmentOccurence& occurrence : ExpandAllOccurrences(rangeStartDate, rangeEndDate)) {
        // A start with a change that is deleted or moved out of the range matches neither branch
        // below and is dropped. A changed one that is shown is taken out of the map, so the second
        // pass does not add it again.
        const auto change = changes.find(occurrence.OriginalStartDateTime);
        if (change == changes.end())
            occurrences.push_back(std::move(occurrence));
        else if (isShown(change->second))
            occurrences.push_back(*std::exchange(change->second, std::nullopt));
    }

    // What was placed in the pattern's slot above is not here any more.
    const TimeSpan duration = DurationOf(fields);
    for (const auto& [originalStart, changed] : changes) {
        // An occurrence moved from 3 March to 20 March is added for the range 17 to 23 March, as
        // its slot lies outside. If the slot lies in the range but the rule did not yield it, the
        // change is left out, except for a series that repeats within a day.
        if (isShown(changed) && (!inRange(originalStart, originalStart + duration) ||
                                 (isEveryChangeShown && IsWithinTheDatesOf(fields, *pattern, originalStart))))
            occurrences.push_back(*changed);
    }
    return occurrences;
}

std::optional<IAppointment> CachedAppointment::GetOccurrence(DateTime originalStartDateTime) const
{
    if (!IsSeries())
        return std::nullopt;
    const OccurrenceChanges changes = GetOccurrenceChanges();
    // Changes are asked first, so a moved occurrence is found by its original start and a deleted
    // one gives none, even though the rule still holds that slot.
    if (const auto change = changes.find(originalStartDateTime); change != changes.end())
        return change->second ? std::optional(ToAppointment(*change->second)) : std::nullopt;
    for (const auto& occurrence : ExpandAllOccurrences(originalStartDateTime, originalStartDateTime.AddSeconds(1))) {
        // The one-second range only narrows the search; the occurrence must have exactly the start
        // asked for.
        if (occurrence.OriginalStartDateTime == originalStartDateTime)
            return ToAppointment(occurrence);
    }
    return std::nullopt;
}

bool CachedAppointment::IsFirstOccurrence(DateTime occurrenceStart) const
{
    RequireSeries();
    // Counts occurrences with the changes applied, so earlier ones that were deleted do not stand
    // in the way.
    return ExpandReccurence(CurrentFieldValues().StartDateTime, occurrenceStart).empty();
}

CachedAppointmentFields CachedAppointment::EndSeriesAppointment(DateTime firstOccurrenceToExclude) const
{
    RequireSeries();
    CachedAppointmentFields fields = CurrentFieldValues();
    // The recurrence type alone makes it a series, so RequireSeries does not rule out a missing
    // pattern.
    if (!PatternOf(fields))
        throw InvalidOperationException("The series has no pattern to end");
    // The whole ending is replaced, so nothing of an earlier ending remains beside the new date.
    fields.RecurrenceInfo->Pattern->Ending = {.ByDate = SeriesEndBefore(firstOccurrenceToExclude)};
    return fields;
}

DateTime CachedAppointment::SeriesEndBefore(DateTime firstOccurrenceToExclude) const
{
    // To cut before 14 May 15:00, this goes back to 14 May 00:00 and then to 13 May 23:59, so an
    // occurrence on 13 May stays.
    return firstOccurrenceToExclude.Date().AddMinutes(-1);
}

void CachedAppointment::RequireSeries() const
{
    if (!IsSeries())
        throw Exception("Appointment is not a series");
}

AppointmentSupportedType CachedAppointment::Enabled() const
{
    using enum AppointmentSupportedType;
    if (!IsEditable())
        // A refused addition is only here: it can still be copied to another calendar, or deleted.
        return IsRefusedAddition() ? Calendar.Supported & Delete : None;
    return IsInvitation() ? Respond : Unset(Calendar.Supported, Respond);
}

AppointmentSupportedType CachedAppointment::OccurrenceEnabled() const
{
    // Deleting an occurrence of an addition that cannot be edited would be an edit of it.
    if (!IsEditable() && IsRefusedAddition())
        return AppointmentSupportedType::None;
    return Unset(Enabled(), AppointmentSupportedType::RecurrencePattern);
}

QString CachedAppointment::ReadOnlyReason() const
{
    return IsEditable() ? QString() : Localizer::GetString("ReadOnlyReasonReadOnlyCalendar");
}

// A refused addition is judged by `IsAddAllowed` directly, whatever a derived class answers in
// IsCalendarWritable.
bool CachedAppointment::IsEditable() const
{
    // An addition that is still to be sent is edited by adding it again.
    return IsRefusedAddition() ? Calendar.IsAddAllowed : IsCalendarWritable();
}

IAppointment CachedAppointment::ToAppointment() const
{
    IAppointment appointment{CurrentFieldValues()};
    appointment.RecurrenceSeriesId.reset();
    appointment.UniqueModelID = UniqueModelID;
    appointment.AccountID = AccountID;
    appointment.Calendar = Calendar;
    appointment.SyncOperation = Pending.Operation;
    appointment.SyncStatus = SyncStatus;
    appointment.SyncStatusMessage = SyncStatusMessage;
    appointment.Enabled = Enabled();
    appointment.ReadOnlyReason = ReadOnlyReason();
    appointment.RecurrenceEndDate = RecurrenceEndDate();
    return appointment;
}

IAppointment CachedAppointment::ToAppointment(const AppointmentOccurence& occurrence) const
{
    // Starts from the view of the series, which supplies the account, calendar and sync status.
    // What belongs to the occurrence must be set after its own fields are copied in.
    IAppointment view = ToAppointment();
    // Assigns just the part with the fields; the identity and status taken from the series stay.
    if (occurrence.OwnFields)
        static_cast<IAppointmentFields&>(view) = *occurrence.OwnFields;
    if (occurrence.IsPending) {
        // An edit of one occurrence cannot change whose meeting it is.
        const CachedAppointmentFields& series = CurrentFieldValues();
        view.IsMeeting = series.IsMeeting;
        view.MeetingUrl = series.MeetingUrl;
        view.IsUserOrganizer = series.IsUserOrganizer;
        view.Organizer = series.Organizer;
        // Without a pending edit of its own, an occurrence keeps the operation of its series.
        view.SyncOperation = SyncOperation::ToBeUpdated;
    }
    // The original start, not the shown one, names the occurrence, so GetOccurrence can find it
    // again after a move.
    view.UniqueModelID.InstanceID = occurrence.OriginalStartDateTime;
    view.StartDateTime = occurrence.StartDateTime;
    view.EndDateTime = occurrence.EndDateTime;
    view.RecurrenceType = RecurrenceType::Occurence;
    view.RecurrenceInfo.reset();
    view.RecurrenceSeriesId = UniqueModelID;
    view.Enabled = OccurrenceEnabled();
    return view;
}

std::vector<ICalendarItem> CachedAppointment::GetCalendarItems(DateTime rangeStartDate, DateTime rangeEndDate) const
{
    if (Pending.IsDelete() || !Calendar.Display)
        return {};
    const auto itemOf = [this](const CachedAppointmentFields& fields) {
        // An appointment without a category of its own takes that of its calendar.
        return ICalendarItem{fields, CalendarItemType::Appointment, UniqueModelID,
                             fields.AppointmentCategoryID.value_or(Calendar.CategoryID)};
    };

    std::vector<ICalendarItem> items;
    if (!IsSeries()) {
        if (IsInDateRange(rangeStartDate, rangeEndDate))
            items.push_back(itemOf(CurrentFieldValues()));
        return items;
    }
    for (const AppointmentOccurence& occurrence : ExpandReccurence(rangeStartDate, rangeEndDate)) {
        ICalendarItem& item =
            items.emplace_back(itemOf(occurrence.OwnFields ? *occurrence.OwnFields : CurrentFieldValues()));
        // All items of a series share one ID, and the original start tells them apart.
        item.UniqueModelID.InstanceID = occurrence.OriginalStartDateTime;
        item.StartDateTime = occurrence.StartDateTime;
        item.EndDateTime = occurrence.EndDateTime;
    }
    return items;
}

// The try block spans the whole body, so an event that cannot be mapped yields the error text
// instead of an exception.
QString CachedAppointment::GetRecurrenceDebugData() const
try {
    AppointmentDbData data = AppointmentDbData::Of(*this);
    if (data.ProviderItem)
        data.ProviderItem = Anonymise(data.ProviderItem, false);
    // Where a provider does not override Anonymise, each record becomes an empty item: the lists
    // keep their length but not their contents.
    for (auto* records : {&data.ModifiedOrDeletedOccurences, &data.Occurences}) {
        for (Brevant::ProviderItem& record : *records)
            record = Anonymise(record, true);
    }
    if (data.AddedOrUpdatedFieldValues)
        RemovePersonalValues(*data.AddedOrUpdatedFieldValues);
    // Pending edits carry texts and people just like the series. Their original start and
    // operation are kept, since RemovePersonalValues touches only the shared fields.
    std::ranges::for_each(data.ToBeModifiedOrDeletedOccurences, RemovePersonalValues);
    return data.ToXml("DebugAppointment");
} catch (const std::exception& error) {
    return QString("Error in GetRecurrenceDebugData: ") + error.what();
}

} // namespace Brevant
