#pragma once

#include "dav/DavCollection.h"
#include "formats/icalendar/Event.h"

#include <QSet>
#include <algorithm>

namespace Brevant::Dav {

/// What a server says of a calendar. A text that it does not give is empty.
struct CalendarProperties
{
    /// As the home set lists it.
    QString HRef;
    QString Name;
    QString Description;
    /// Such as "read", "write" and "all".
    QStringList Priviliges;
    /// The e-mail addresses by which the server knows the user, from the user's principal.
    QStringList UserAddresses;

    /// Whether the user may change its events. Some servers grant a calendar shared for editing only the parts of
    /// "write" that this needs, rather than "write" itself (RFC 3744, 3.1).
    bool IsWritable() const { return Grants({"write", "all", "write-content"}); }
    /// Whether the user may add events to it.
    bool IsAddAllowed() const { return Grants({"write", "all", "bind"}); }

    bool operator==(const CalendarProperties&) const = default;
    static constexpr auto kXmlName = "CalendarProperties";
    static void Describe(FieldList<CalendarProperties>& field);

private:
    bool Grants(std::initializer_list<const char*> privileges) const
    {
        return std::ranges::any_of(privileges, [&](const char* privilege) { return Priviliges.contains(privilege); });
    }
};

/// One resource of a calendar: an event, or a series with its changed and cancelled occurrences.
struct EventAndModifications
{
    /// It carries the resource's href and entity tag. Of a resource that holds only occurrences, it is the first of
    /// them.
    ICal::Event Master;
    std::vector<ICal::Event> Modifications;

    /// None for a resource without such an event, as a task is. Throws `DavException` for one that is unreadable.
    static std::optional<EventAndModifications> Decode(const DavResource& resource);
    /// Each zone that the events name has its VTIMEZONE: the one that came with them, else, with `writeTimeZones`,
    /// the system's.
    QString Encode(bool writeTimeZones) const;
};

/// One calendar collection (RFC 4791). A write names the entity tag of the copy that it was made on, and the server
/// refuses it (412) when its copy has changed since.
class CalDavServerCalendar : public DavCollection
{
public:
    /// Reads the collection's properties, once. Throws unless it is a calendar that can tell when it has changed.
    CalDavServerCalendar(DavCommon common, const QString& href, QUrl url, QStringList userAddresses = {});

    const CalendarProperties& Properties() const { return properties_; }
    /// Without it, changes are found by the two kinds of tag.
    bool SupportsSyncToken() const { return supportsSyncToken_; }

    QString GetCalendarCTag() const;
    /// Every member, without its data. One whose tag the server failed to give has an empty one.
    std::vector<DavResource> GetAllETags() const;
    std::vector<DavResource> GetAllEventContent(const QStringList& hrefs) const;
    /// Each of them on its own, for a member that a multiget has passed over before.
    std::vector<DavResource> GetEachEventContent(const QStringList& hrefs) const { return GetEach(hrefs); }
    /// Every member with its entity tag, by a plain listing (PROPFIND), which servers answer from what they hold
    /// rather than from a log of changes. One whose tag the server failed to give has an empty one.
    std::vector<DavResource> GetMemberETags() const;

    /// These two write the resource, and leave in its master what the server now holds. A new one is named after its
    /// UID, and is refused (412) when the server already has something there, as after an addition whose answer was
    /// lost. An update holds only while the server's copy has the master's entity tag; one without a tag overwrites
    /// what is there.
    void Add(EventAndModifications& resource, bool writeTimeZones) const;
    void Update(EventAndModifications& resource, bool writeTimeZones) const;
    /// Holds only while the server's copy has the event's entity tag, if it has one. Refuses an event without a path,
    /// which would name the calendar itself.
    void Delete(const ICal::Event& event) const;
    /// The server's copy of one resource as it is now, with its entity tag where the server gives one, if need be on
    /// its own (GET): none when it is gone. Throws when it cannot be read, and when the server gives no copy with its
    /// tag but fails to give it on its own (a "not found" then too).
    std::optional<EventAndModifications> Fetch(const QString& href) const;
    /// Where `Add` puts the event with this UID.
    QString PathOf(const QString& uid) const;
    /// Whether this object has written the resource at that `ResourcePath`: the change log then names it for that.
    bool HasWritten(const QString& path) const { return written_.contains(path); }

private:
    void PutEvent(EventAndModifications& resource, const HttpHeaders& headers, bool writeTimeZones) const;

    CalendarProperties properties_;
    bool supportsSyncToken_ = false;
    mutable QSet<QString> written_;
};

} // namespace Brevant::Dav
