/*
 * Stores events in a map by id and counts their changes in `version_`, both under one mutex. Put
 * and PutOccurrence stamp the event with the new count, so one number shows whether an event has
 * changed and the latest shows whether anything has. Reading methods return copies, which callers
 * can use without the lock. The functions at the end build field values for new events.
 */
#include "support/memory/MemoryService.h"

#include "support/base/Testing.h"

namespace Brevant {

void MemoryCalendar::Describe(FieldList<MemoryCalendar>& field)
{
    field("Id", &MemoryCalendar::Id);
    field("Name", &MemoryCalendar::Name);
    field("IsWritable", &MemoryCalendar::IsWritable);
}

void MemoryEvent::Describe(FieldList<MemoryEvent>& field)
{
    field("Id", &MemoryEvent::Id);
    field("Version", &MemoryEvent::Version);
    DescribeAppointmentFields(field);
    field("TimeZone", &MemoryEvent::TimeZone).OmitEmpty();
    field("OriginalStart", &MemoryEvent::OriginalStart);
    field("IsCancelled", &MemoryEvent::IsCancelled);
    field("IsUnreadable", &MemoryEvent::IsUnreadable);
}

void MemoryContact::Describe(FieldList<MemoryContact>& field)
{
    field("Id", &MemoryContact::Id);
    field("DisplayName", &MemoryContact::DisplayName);
    field("HasBirthDate", &MemoryContact::HasBirthDate);
    field("BirthDateMonth", &MemoryContact::BirthDateMonth);
    field("BirthDateDay", &MemoryContact::BirthDateDay);
    field("BirthDateYear", &MemoryContact::BirthDateYear);
    field("EmailAddress", &MemoryContact::EmailAddress);
    field("OpenInBrowserUrl", &MemoryContact::OpenInBrowserUrl);
}

MemoryEvent MemoryService::Put(MemoryEvent event, const QString& calendarId)
{
    const std::lock_guard lock(mutex_);
    // Raised before the id is made, so that the first event put without an id becomes "event-1".
    // Numbers do not repeat, so neither do the ids made from them.
    event.Version = ++version_;
    if (event.Id.isEmpty())
        event.Id = QString("event-%1").arg(event.Version);
    // Creates the resource for a new id and finds it for a known one. Only calendar and event are
    // then set, so known occurrences stay, and another `calendarId` moves the event.
    MemoryResource& resource = resources_[event.Id];
    resource.CalendarId = calendarId;
    return resource.Event = event;
}

MemoryResource MemoryService::PutOccurrence(const QString& seriesId, MemoryEvent occurrence)
{
    const std::lock_guard lock(mutex_);
    // Throws std::out_of_range for an unknown series, before anything has changed.
    MemoryResource& series = resources_.at(seriesId);
    // Keeps one entry for each original start: cancelling an occurrence that was moved earlier
    // replaces the move. Must precede the push, which moves `occurrence` away.
    std::erase_if(series.Occurrences,
                  [&](const auto& known) { return known.OriginalStart == occurrence.OriginalStart; });
    series.Occurrences.push_back(std::move(occurrence));
    // The series carries the new version, so a receive that compares only series still notices the
    // change.
    series.Event.Version = ++version_;
    return series;
}

void MemoryService::Delete(const QString& id)
{
    const std::lock_guard lock(mutex_);
    resources_.erase(id);
    // Counts even if the id was unknown.
    ++version_;
}

std::vector<MemoryResource> MemoryService::Resources(const QString& calendarId) const
{
    const std::lock_guard lock(mutex_);
    std::vector<MemoryResource> resources;
    for (const auto& [id, resource] : resources_) {
        if (resource.CalendarId == calendarId)
            resources.push_back(resource);
    }
    return resources;
}

QStringList MemoryService::Subjects(const QString& calendarId) const
{
    QStringList subjects;
    // Resources takes the lock. Holding it here as well would block, as std::mutex is not
    // recursive.
    for (const MemoryResource& resource : Resources(calendarId))
        subjects += resource.Event.Subject;
    subjects.sort();
    return subjects;
}

int MemoryService::Version() const
{
    const std::lock_guard lock(mutex_);
    return version_;
}

IAppointmentFields Appointment(const QString& subject, const char* start)
{
    // A start at 12:00 gives an end at 13:00.
    return {{.Subject = subject, .StartDateTime = At(start), .EndDateTime = At(start).AddHours(1)}};
}

IAppointmentFields Series(const QString& subject, const char* start, RecurrencePatternBase pattern)
{
    IAppointmentFields fields = Appointment(subject, start);
    fields.RecurrenceType = RecurrenceType::Series;
    fields.RecurrenceInfo = RecurrenceInfo(std::move(pattern));
    return fields;
}

} // namespace Brevant
