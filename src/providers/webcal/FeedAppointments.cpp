#include "providers/webcal/FeedAppointments.h"

#include "common/async/ParallelFor.h"
#include "formats/lines/ContentLine.h"
#include "formats/lines/ParseException.h"

#include <QCryptographicHash>
#include <QSet>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <unordered_map>

namespace Brevant {
namespace {

/// Hashes all that is shown of events. What feeds renew at every download, such as DTSTAMP, is not among it.
class Hasher
{
public:
    Hasher& Add(const ICal::VEvent& event)
    {
        for (const QString* text :
             {&event.UID, &event.Summary, &event.DtStartLine, &event.DtEndLine, &event.Duration, &event.RRuleLine,
              &event.Description, &event.Location, &event.OrganizerLines, &event.Url, &event.RecurrenceIdLine})
            Add(*text);
        for (const QStringList* lines : {&event.RDateLines, &event.ExDateLines, &event.AttendeeLines})
            Add(lines->join(u'\n'));
        Add(event.IsCancelled() ? event.Status : QString());
        // Nothing for most events, whose digests thus stay as they were before definitions were kept.
        for (const ICal::TimeZone& zone : event.TimeZones)
            Add(zone.Text());
        // Those that end at their start were once stored a day long: this has their rows made anew.
        if (event.DtEndLine.isEmpty() && event.Duration.isEmpty())
            Add(QStringLiteral("without end"));
        return *this;
    }

    QString Result() const { return hash_.result().toBase64(QByteArray::OmitTrailingEquals); }

private:
    /// The text in UTF-8 and a NUL, encoded on the stack.
    void Add(const QString& text)
    {
        QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QVarLengthArray<char, 1024> utf8(encoder.requiredSpace(text.size()) + 1);
        char* const end = encoder.appendToBuffer(utf8.data(), text);
        *end = '\0';
        hash_.addData(QByteArrayView(utf8.data(), end + 1 - utf8.data()));
    }

    QCryptographicHash hash_{QCryptographicHash::Sha1};
};

} // namespace

QString GetFeedEventID(const ICal::VEvent& event)
{
    if (event.UID.isEmpty())
        return Hasher().Add(event).Result();
    if (event.RecurrenceIdLine.isEmpty())
        return event.UID;
    return event.UID + u'|' + ContentLine(event.RecurrenceIdLine).RawValue().toString();
}

QString FeedAppointment::Digest() const
{
    Hasher hasher;
    for (const ICal::VEvent* occurrence : Occurrences)
        hasher.Add(*occurrence);
    return hasher.Add(*Event).Result();
}

std::vector<QString> DigestsOf(const std::vector<FeedAppointment>& appointments)
{
    constexpr size_t kThreads = 4;
    constexpr size_t kWorthThreads = 1000;
    std::vector<QString> digests(appointments.size());
    ParallelFor(appointments.size(), appointments.size() < kWorthThreads ? 1 : kThreads,
                [&](size_t index) { digests[index] = appointments[index].Digest(); });
    return digests;
}

namespace {

/// Of two copies of one event the one of the higher SEQUENCE counts, and between equal ones the later (RFC 5545,
/// 3.8.7.4).
bool Supersedes(const ICal::VEvent& later, const ICal::VEvent& earlier)
{
    return later.Revision() >= earlier.Revision();
}

/// Copies of a changed occurrence name the same instant, however they write it: with a TZID, in UTC or in another
/// zone. One whose RECURRENCE-ID cannot be read is told apart by its text.
QString OccurrenceKey(const ICal::VEvent& occurrence)
{
    try {
        return occurrence.UID + u'|' + QString::number(occurrence.GetRecurrenceId().Ticks());
    } catch (const ParseException&) {
        return GetFeedEventID(occurrence);
    }
}

} // namespace

std::vector<FeedAppointment> GatherAppointments(const std::vector<ICal::VEvent>& blocks)
{
    QSet<QString> seriesUIDs;
    for (const ICal::VEvent& block : blocks) {
        if (block.IsSeries() && !block.UID.isEmpty())
            seriesUIDs += block.UID;
    }

    std::vector<FeedAppointment> appointments;
    appointments.reserve(blocks.size());
    std::unordered_map<QString, size_t> indexOfID(blocks.size());
    // Where each changed occurrence is kept among those of its series.
    std::unordered_map<QString, size_t> placeOfOccurrence;
    for (const ICal::VEvent& block : blocks) {
        const bool isOccurrence = !block.RecurrenceIdLine.isEmpty() && seriesUIDs.contains(block.UID);
        const auto [entry, isNew] =
            indexOfID.try_emplace(isOccurrence ? block.UID : GetFeedEventID(block), appointments.size());
        FeedAppointment& appointment = isNew ? appointments.emplace_back() : appointments[entry->second];
        if (isOccurrence) {
            const auto [place, isFirstCopy] =
                placeOfOccurrence.try_emplace(OccurrenceKey(block), appointment.Occurrences.size());
            if (isFirstCopy)
                appointment.Occurrences.push_back(&block);
            else if (const ICal::VEvent*& kept = appointment.Occurrences[place->second]; Supersedes(block, *kept))
                kept = &block;
        } else if (!appointment.Event || Supersedes(block, *appointment.Event)) {
            appointment.Event = &block;
        }
    }
    std::erase_if(appointments, [](const FeedAppointment& appointment) {
        return !appointment.Event || appointment.Event->IsCancelled() || appointment.Event->ExcludesItsStart();
    });
    return appointments;
}

} // namespace Brevant
