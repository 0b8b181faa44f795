/*
 * Joins the account engine to a MemoryService. Calls that stand for a network request go through
 * the service's RequestLog, which notes them and may run an action before or after. Changes of the
 * event store are passed to Serve as its work, so an action that throws beforehand leaves the
 * store as it was. Receiving compares versions to skip what is unchanged, and sending gives back
 * the event with the version that the store assigned. CachedMemoryAppointment then reads the
 * fields and occurrences out of these items.
 */
#include "support/memory/MemoryAccount.h"

#include "accounts/AccountExceptions.h"

namespace Brevant {
namespace {

std::vector<ProviderItem> OccurrencesOf(const MemoryResource& resource)
{
    return {resource.Occurrences.begin(), resource.Occurrences.end()};
}

class MemoryAccount final : public AccountProviderBase
{
public:
    MemoryAccount(std::shared_ptr<MemoryService> service, Brevant::AccountType type)
        : AccountProviderBase({"MemoryAppointmentDbData", ProviderItemType::Of<MemoryCalendar>(),
                               ProviderItemType::Of<MemoryEvent>(), ProviderItemType::Of<MemoryContact>()}),
          service_(std::move(service)),
          type_(type)
    {
    }

    Brevant::AccountType AccountType() const override { return type_; }

private:
    ProviderAccountInfo CheckProviderAccountInfo(const Brevant::AccountSecurityInfo& securityInfo) override
    {
        return SignIn(service_->Requests, securityInfo);
    }

    std::unique_ptr<CachedAppointment> NewAppointment() const override
    {
        return std::make_unique<CachedMemoryAppointment>();
    }

    CalendarFeatures GetCalendarFeatures(const ProviderItem& calendar) const override
    {
        constexpr auto kAllButRespondByUrl = AppointmentSupportedType(0x1B7FF);
        return {calendar.As<MemoryCalendar>().IsWritable, kAllButRespondByUrl};
    }

    IContact MapContact(const ProviderItem& contact) const override { return contact.As<MemoryContact>(); }

    void CorrectProviderSpecificRecurrenceInfo(RecurrenceInfo& recurrenceInfo) const override
    {
        SetRecurrenceInfoExactDate(recurrenceInfo, true);
    }

    ProviderCalendarList GetProviderCalendarList() override
    {
        // Without work to run, Serve has finished both the before and the after action here, so
        // either can still change the calendars that are listed below.
        service_->Requests.Serve("list");
        ProviderCalendarList list;
        // The MemoryCalendar itself goes along as an item, the type from which GetCalendarFeatures
        // reads `IsWritable`.
        for (const MemoryCalendar& calendar : service_->Calendars)
            list.push_back({calendar.Id, calendar.Name, {}, calendar, calendar.CategoryID});
        return list;
    }

    void SyncReceiveCalendarFromProvider(CalendarReceiver& receiver) override
    {
        CachedCalendar& calendar = receiver.Calendar();
        // Set ahead of Serve, because an action that runs before the receive may already wait on
        // it.
        service_->Cancellation = CancellationToken();
        service_->Requests.Serve("receive " + calendar.Name, [&] {
            // Read before the events: if a change slips in between, the number has moved on and
            // the next receive compares again.
            const QString version = QString::number(service_->Version());
            // Stores the new version and compares the old one in a single step. With "3" stored
            // and version 3 nothing is listed; at version 4 the state becomes "4" and the events
            // are compared. The version counts changes in the whole service, so a change in
            // another calendar also leads to a comparison.
            if (std::exchange(calendar.SyncState, version) == version)
                return;
            const QHash<QString, QString> stored = receiver.GetChangeMarkers();
            QSet<QString> listed;
            for (const MemoryResource& resource : service_->Resources(calendar.ProviderCalendarID)) {
                // Unchanged events must be listed too, since DeleteAllExcept removes those that
                // are not.
                listed.insert(resource.Event.Id);
                // An event with the marker "2" and now version 5 is sent. An unknown id gives an
                // empty marker, which equals no number, so a new event is sent as well. A changed
                // occurrence raises the version of its series and so brings the series here.
                if (stored.value(resource.Event.Id) != QString::number(resource.Event.Version))
                    receiver.SyncReceiveAppointmentCreateOrUpdate(resource.Event, OccurrencesOf(resource));
            }
            receiver.DeleteAllExcept(listed);
        });
    }

    // Contacts have no version, so each receive sends the full list.
    void SyncReceiveContactsFromProvider(ContactReceiver& receiver) override
    {
        service_->Requests.Serve("contacts");
        QSet<QString> listed;
        for (const MemoryContact& contact : service_->Contacts) {
            listed.insert(contact.Id);
            receiver.SyncReceiveContactCreateOrUpdate(contact);
        }
        receiver.DeleteAllExcept(listed);
    }

    /// Like CalDAV it names the event itself, so that adding twice gives one event.
    ProviderItem SyncSendAppointmentAddToProvider(CachedAppointment& appointment) override
    {
        // If an action throws after the work, the event is stored although the caller sees a
        // failure. Adding it again reaches the same id, and Put replaces the event.
        return Save("add ", appointment, appointment.UniqueModelID.ToString());
    }

    ProviderItem SyncSendAppointmentUpdateToProvider(CachedAppointment& appointment) override
    {
        return Save("update ", appointment, appointment.ProviderItem().ID());
    }

    void SyncSendAppointmentDeleteFromProvider(CachedAppointment& appointment) override
    {
        const auto& event = appointment.ProviderItem().As<MemoryEvent>();
        service_->Requests.Serve("delete " + event.Subject, [&] { service_->Delete(event.Id); });
    }

    void SyncSendAppointmentOccurrenceUpdateToProvider(CachedAppointment& series,
                                                       const CachedAppointmentOccurrenceFields& occurrence) override
    {
        SaveOccurrence("update", series, occurrence);
    }

    void SyncSendAppointmentOccurrenceDeleteFromProvider(CachedAppointment& series,
                                                         const CachedAppointmentOccurrenceFields& occurrence) override
    {
        // The occurrence is not removed but filed as cancelled. The verb only shapes the request's
        // text; SaveOccurrence takes the cancellation from `SyncOperation`.
        SaveOccurrence("delete", series, occurrence);
    }

    void SubscribeAccountNotificationsProvider() override { service_->Requests.Serve("subscribe account"); }

    void SubscribeCalendarNotificationsProvider(CachedCalendar& calendar) override
    {
        service_->Requests.Serve("subscribe " + calendar.Name);
        // Follows Serve, so that a failed subscription leaves the id unchanged.
        calendar.NotificationSubscriptionProviderID = "subscription of " + calendar.Name;
    }

    // `verb` ends with a space, as the subject follows directly. The work overwrites `event` with
    // what Put returns, so the caller gets the assigned version and not the default 0.
    MemoryEvent Save(const QString& verb, const CachedAppointment& appointment, const QString& id)
    {
        MemoryEvent event{appointment.CurrentFieldValues(), id};
        service_->Requests.Serve(verb + event.Subject,
                                 [&] { event = service_->Put(event, appointment.Calendar.ProviderCalendarID); });
        return event;
    }

    void SaveOccurrence(const QString& verb, CachedAppointment& series, const CachedAppointmentOccurrenceFields& edit)
    {
        MemoryEvent occurrence{edit};
        // Identifies the occurrence even after it has moved to another time: PutOccurrence
        // replaces by this value.
        occurrence.OriginalStart = edit.OriginalStartDateTime;
        occurrence.IsCancelled = edit.SyncOperation == SyncOperation::ToBeDeleted;
        service_->Requests.Serve(verb + " occurrence " + edit.OriginalStartDateTime.ToString("yyyy-MM-dd"), [&] {
            const MemoryResource saved = service_->PutOccurrence(series.ProviderItem().ID(), occurrence);
            // Takes over the full list of the series, not just this edit, so that
            // GetModifiedOccurrences and GetDeletedOccurrences agree with the store.
            series.ModifiedOrDeletedOccurences = OccurrencesOf(saved);
        });
    }

    const std::shared_ptr<MemoryService> service_;
    const Brevant::AccountType type_;
};

} // namespace

MemoryAccountFactory::MemoryAccountFactory(std::shared_ptr<MemoryService> service, AccountType type)
    : service_(std::move(service)), type_(type)
{
}

AccountAuthorizationMode MemoryAccountFactory::AuthorizationMode() const
{
    return AccountAuthorizationMode::CaldavUsernamePassword;
}

std::shared_ptr<ICalendarAccount> MemoryAccountFactory::Connect(const QString& userName) const
{
    // SignIn refuses only the password "wrong", so this one passes. The cast checks nothing at run
    // time: the created account has to be an ICalendarAccount.
    return std::static_pointer_cast<ICalendarAccount>(Create({}, {.UserName = userName, .Password = "secret"}, {}));
}

// Accounts of one factory share its service, so what one sends another can receive.
std::shared_ptr<AccountProviderBase> MemoryAccountFactory::New() const
{
    return std::make_shared<MemoryAccount>(service_, type_);
}

// Also maps the changed occurrences, so a single unreadable one makes GetModifiedOccurrences throw
// as a whole.
CachedAppointmentFields CachedMemoryAppointment::MapToAppointmentFieldValues(const Brevant::ProviderItem& item) const
{
    const auto& event = item.As<MemoryEvent>();
    if (event.IsUnreadable)
        throw FormatException("Unreadable event " + event.Id);
    return event;
}

// Shares the list with GetDeletedOccurrences by `IsCancelled`, so that an item lands in exactly
// one of the two results. With one occurrence moved and another cancelled, each method returns
// one. Items need an `OriginalStart`, which SaveOccurrence sets.
std::vector<ModifiedAppointmentOccurence> CachedMemoryAppointment::GetModifiedOccurrences() const
{
    std::vector<ModifiedAppointmentOccurence> modified;
    for (const Brevant::ProviderItem& item : ModifiedOrDeletedOccurences) {
        if (const auto& event = item.As<MemoryEvent>(); !event.IsCancelled)
            modified.push_back({*event.OriginalStart, MapToAppointmentFieldValues(item)});
    }
    return modified;
}

std::vector<DateTime> CachedMemoryAppointment::GetDeletedOccurrences() const
{
    std::vector<DateTime> deleted;
    for (const Brevant::ProviderItem& item : ModifiedOrDeletedOccurences) {
        if (const auto& event = item.As<MemoryEvent>(); event.IsCancelled)
            deleted.push_back(*event.OriginalStart);
    }
    return deleted;
}

QString CachedMemoryAppointment::StartTimeZoneId() const
{
    return ProviderItem().As<MemoryEvent>().TimeZone;
}

ProviderItem CachedMemoryAppointment::Anonymise(const Brevant::ProviderItem& item, bool) const
{
    // Works on a copy, so the given item keeps its subject.
    MemoryEvent event = item.As<MemoryEvent>();
    event.Subject = "Anonymous";
    return event;
}

ProviderAccountInfo SignIn(RequestLog& requests, const AccountSecurityInfo& securityInfo)
{
    // Comes before the password check, so a refused sign-in is in the log too.
    requests.Serve("sign in");
    if (securityInfo.Password == "wrong")
        throw AccountAuthorizationException(AccountAuthorizationErrorCode::Unknown, "Not authorized");
    return {securityInfo.UserName + "@example.org", securityInfo.UserName, "Memory"};
}

} // namespace Brevant
