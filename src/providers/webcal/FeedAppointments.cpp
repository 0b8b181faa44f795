#include "providers/webcal/FeedAppointments.h"

#include "formats/lines/ContentLine.h"

#include <QCryptographicHash>
#include <QSet>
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
        return *this;
    }

    QString Result() const { return hash_.result().toBase64(QByteArray::OmitTrailingEquals); }

private:
    void Add(const QString& text) { hash_.addData(text.toUtf8().append('\0')); }

    QCryptographicHash hash_{QCryptographicHash::Sha1};
};

} // namespace

QString FeedEvent::GetID() const
{
    if (UID.isEmpty())
        return Hasher().Add(*this).Result();
    return RecurrenceIdLine.isEmpty() ? UID : UID + u'|' + ContentLine(RecurrenceIdLine).RawValue().toString();
}

std::vector<FeedAppointment> GatherAppointments(std::vector<ICal::VEvent> blocks)
{
    QSet<QString> seriesUIDs;
    for (const ICal::VEvent& block : blocks) {
        if (block.IsSeries() && !block.UID.isEmpty())
            seriesUIDs += block.UID;
    }

    std::vector<FeedAppointment> appointments;
    appointments.reserve(blocks.size());
    std::unordered_map<QString, size_t> indexOfID;
    for (ICal::VEvent& block : blocks) {
        FeedEvent event{std::move(block)};
        const bool isOccurrence = !event.RecurrenceIdLine.isEmpty() && seriesUIDs.contains(event.UID);
        const auto [entry, isNew] =
            indexOfID.try_emplace(isOccurrence ? event.UID : event.GetID(), appointments.size());
        FeedAppointment& appointment = isNew ? appointments.emplace_back() : appointments[entry->second];
        (isOccurrence ? appointment.Occurrences.emplace_back() : appointment.Event) = std::move(event);
    }

    std::erase_if(appointments, [](const FeedAppointment& appointment) { return appointment.Event.IsCancelled(); });
    for (FeedAppointment& appointment : appointments) {
        Hasher hasher;
        for (const FeedEvent& occurrence : appointment.Occurrences)
            hasher.Add(occurrence);
        appointment.Event.Digest = hasher.Add(appointment.Event).Result();
    }
    return appointments;
}

} // namespace Brevant
