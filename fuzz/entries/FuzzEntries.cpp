#include "FuzzEntries.h"

#include "common/errors/ExceptionCreator.h"
#include "common/serialization/Serializers.h"
#include "common/text/HtmlEntities.h"
#include "common/text/HtmlToText.h"
#include "common/time/Clock.h"
#include "common/time/DateTimeExtensions.h"
#include "dav/CalDavNames.h"
#include "dav/CalDavServerCalendar.h"
#include "dav/CardDavServer.h"
#include "dav/DavException.h"
#include "dav/Multistatus.h"
#include "formats/feed/iCalendarParser.h"
#include "formats/icalendar/InternetCalendarRecurrenceHelper.h"
#include "formats/icalendar/Serializer.h"
#include "formats/icalendar/TimeZoneRules.h"
#include "formats/lines/ContentLine.h"
#include "formats/lines/ParseException.h"
#include "formats/vcard/VCard.h"
#include "providers/exchange/CachedExchangeAppointment.h"
#include "providers/exchange/autodiscovery/Autodiscover.h"
#include "providers/exchange/ews/EwsClient.h"
#include "providers/exchange/ews/ReceivedXml.h"
#include "providers/webcal/FeedAppointments.h"

#include <algorithm>

namespace Brevant::Fuzz {
namespace {

/// True when the reader took the input, false when it refused it in the way it documents.
template <class Refusal, class Read>
bool Accepts(Read read)
{
    try {
        read();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

/// `detail` shows what broke the promise; a NUL in it would end the message.
void Expect(bool promiseHolds, const char* promise, QString detail = {})
{
    if (!promiseHolds)
        throw Finding((promise + ("\n" + detail.replace(QChar(0), "\\0"))).toStdString());
}

bool HasControlCharacters(const QString& text)
{
    return std::ranges::any_of(
        text, [](QChar c) { return c.category() == QChar::Other_Control && c != u'\t' && c != u'\r' && c != u'\n'; });
}

/// The stored form keeps every character but NUL, so a text with one is not compared.
template <class Record>
void ExpectStoredTheSame(const Record& record, const QString& input)
{
    if (input.contains(QChar(0)))
        return;
    const QString xml = Serializers::SerializeXml(record);
    Expect(Serializers::DeserializeXml<Record>(xml) == record, "What is stored reads the same", xml);
}

/// As the accounts expand a series to show it: a year of occurrences, and the end of the series. `definitions` are
/// those that came with the event, of zones that the system does not know.
void ExpandSeries(const QStringList& lines, DateTime start, TimeSpan duration, bool isAllDay,
                  const std::optional<QString>& ruleZone, const std::vector<ICal::TimeZone>& definitions = {})
{
    std::optional<RecurrencePatternBase> pattern;
    if (!Accepts<ParseException>([&] {
            pattern = InternetCalendarRecurrenceHelper(lines, definitions).GetRecurrencePattern(start, ruleZone);
        }))
        return;
    const Zone* zone = ruleZone && !isAllDay ? ICal::FindZone(*ruleZone, definitions) : nullptr;
    pattern->ExpandRecurrenceStartDates(start, duration, start, start.AddYears(1), zone);
    pattern->GetRecurrenceEndDate(start, duration, zone);

    // An edited series goes to the server as a rule, and comes back from it.
    if (pattern->PatternType == RecurrencePatternType::Error ||
        pattern->PatternType == RecurrencePatternType::DatesList)
        return;
    const QString rule = InternetCalendarRecurrenceHelper::GetRecurrenceRule(*pattern, isAllDay);
    std::optional<RecurrencePatternBase> again;
    Expect(Accepts<ParseException>([&] {
               again = InternetCalendarRecurrenceHelper({"RRULE:" + rule}).GetRecurrencePattern(start, ruleZone);
           }),
           "A rule that is written can be read again", rule);
    Expect(again->PatternType != RecurrencePatternType::Error, "A rule that is written can be followed", rule);
    const QString rewritten = InternetCalendarRecurrenceHelper::GetRecurrenceRule(*again, isAllDay);
    Expect(rewritten == rule, "A rule that is written again reads the same", rule + " became " + rewritten);
}

/// As a subscription shows one event of its feed.
void ShowFeedEvent(const ICal::VEvent& event)
{
    Accepts<ParseException>([&] {
        const DateTime start = event.GetStartDateTime();
        const DateTime end = event.GetEndDateTime();
        if (!event.RecurrenceIdLine.isEmpty())
            event.GetRecurrenceId();
        if (event.IsSeries())
            ExpandSeries(event.GetRecurrenceLines(), start, end - start, IsWholeDay(start) && IsWholeDay(end),
                         event.GetRuleZone(), event.TimeZones);
    });
}

/// Of a rule's lines, one that begins with DTSTART gives the start of the series, as it does in an event.
std::optional<DateTime> TakeStart(QStringList& lines, std::optional<QString>& ruleZone)
{
    const auto found =
        std::ranges::find_if(lines, [](const QString& line) { return ContentLine(line).Is(QLatin1String("DTSTART")); });
    if (found == lines.end())
        return DateTime::TryParseIso(QStringLiteral("2024-03-15T09:30:00"))->WithKind(DateTimeKind::Local);
    const ContentLine line(*found);
    std::optional<DateTime> start;
    Accepts<ParseException>([&] {
        const auto value = ICal::CalendarDateTime::Parse(line.RawValue(), line.Parameters());
        ruleZone = value.RuleZone();
        start = value.ToLocal();
    });
    lines.erase(found);
    return start;
}

/// As a multiget gathers a resource from its answer.
Dav::DavResource ResourceOf(const Dav::DavResponse& response, Dav::XName data)
{
    const Dav::XElement* content = response.Property(data);
    return {response.HRef, response.Text(Dav::CalDavNames::Getetag),
            content ? std::optional(content->Text) : std::nullopt};
}

/// A mailbox's item is refused when it is malformed or names what the provider has no form of.
template <class Read>
bool AcceptsItem(Read read)
{
    try {
        read();
        return true;
    } catch (const FormatException&) {
        return false;
    } catch (const NotImplementedException&) {
        return false;
    }
}

/// As the provider takes an item from the server: stored with its appointment, and shown with its occurrences.
void ReceiveCalendarItem(Ews::CalendarItemType item, const QString& input)
{
    using namespace Exchange;
    Ews::RemoveTypesPrefix(item);
    const ProviderItem received(item);
    const QString stored = received.ToXml();
    if (!input.contains(QChar(0))) {
        std::optional<ProviderItem> back;
        Expect(
            AcceptsItem([&] { back = ProviderItem::FromXml(ProviderItemType::Of<Ews::CalendarItemType>(), stored); }),
            "What is stored can be read again", stored);
        Expect(back->ToXml() == stored, "What is stored reads the same", stored + "\nbecame\n" + back->ToXml());
    }

    CachedExchangeAppointment appointment;
    appointment.SetProviderItem(received);
    CachedAppointmentFields fields;
    if (!AcceptsItem([&] { fields = appointment.ProviderFieldValues(); }))
        return;
    AcceptsItem([&] {
        appointment.GetModifiedOccurrences();
        appointment.GetDeletedOccurrences();
    });
    appointment.GetRecurrenceDebugData();
    if (fields.RecurrenceType != RecurrenceType::Series)
        return;
    AcceptsItem([&] {
        const DateTime start = fields.StartDateTime;
        const auto occurrences = appointment.ExpandReccurence(start, start.AddYears(1));
        appointment.RecurrenceEndDate();
        if (!occurrences.empty())
            appointment.GetOccurrenceItemId(occurrences.front().OriginalStartDateTime);
    });
}

template <class Answer>
void ReceiveItems(const std::optional<Answer>& answer, const QString& input)
{
    if (!answer || !answer->ResponseMessages)
        return;
    for (const auto& message : answer->ResponseMessages->Items) {
        for (const Ews::CalendarItemType& item : message.Items.CalendarItem)
            ReceiveCalendarItem(item, input);
    }
}

const Target kTargets[] = {
#define QUILLON_FUZZ_TARGET(name, entry) {#name, entry},
#include "FuzzTargets.inc"
#undef QUILLON_FUZZ_TARGET
};

} // namespace

void ReadICalendar(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    ICal::CalendarCollection calendars;
    if (!Accepts<ParseException>([&] { calendars = ICal::Serializer::Deserialize(text); }))
        return;
    for (const ICal::Calendar& calendar : calendars) {
        // What is read goes back to the server after an edit: it must read the same then.
        const QString written = ICal::Serializer::Serialize(calendar);
        ICal::CalendarCollection again;
        Expect(Accepts<ParseException>([&] { again = ICal::Serializer::Deserialize(written); }),
               "What is written can be read again", written);
        Expect(again.size() == 1 && again.front().Events.size() == calendar.Events.size(),
               "What is written again holds the same events", written);
        // Parameters lose control characters when written, and one that had only those is then left empty.
        const QString rewritten = ICal::Serializer::Serialize(again.front());
        Expect(rewritten == written || HasControlCharacters(text), "What is written again reads the same",
               written + "\nbecame\n" + rewritten);

        for (const ICal::Event& event : calendar.Events) {
            ExpectStoredTheSame(event, text);
            if (event.IsSeries() && !event.RecurrenceID) {
                const DateTime start = event.Start.ToLocal(event.TimeZones);
                ExpandSeries(event.GetRecurrenceLines(), start, event.End.ToLocal(event.TimeZones) - start,
                             event.IsAllDay, event.Start.RuleZone(), event.TimeZones);
            }
        }
    }
}

void ReadFeed(QByteArrayView input)
{
    ICal::VCalendar feed;
    if (!Accepts<ParseException>([&] { feed = ICal::iCalendarParser::ParseBytes(input.toByteArray()); }))
        return;
    const QString text = QString::fromUtf8(input);
    for (const ICal::VEvent& event : feed.Events) {
        ExpectStoredTheSame(event, text);
        ShowFeedEvent(event);
    }
    // As a subscription gathers the blocks into appointments.
    for (const FeedAppointment& appointment : GatherAppointments(feed.Events)) {
        Expect(appointment.Event && std::ranges::count(appointment.Occurrences, nullptr) == 0,
               "Every appointment has its event", appointment.Event ? appointment.Event->UID : QString());
        appointment.Digest();
    }
}

void ReadVCard(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    std::optional<VCard> card;
    if (!Accepts<ParseException>([&] { card = VCard::Deserialize(text); }) || text.contains(QChar(0)))
        return;
    const QString xml = Serializers::SerializeXml(*card);
    const auto stored = Serializers::DeserializeXml<VCard>(xml);
    Expect(stored.UID == card->UID && stored.Name == card->Name && stored.EMails == card->EMails &&
               stored.BirthDay == card->BirthDay && stored.LastModified == card->LastModified,
           "What is stored reads the same", xml);
}

void ReadRecurrence(QByteArrayView input)
{
    QStringList lines = QString::fromUtf8(input).split(u'\n', Qt::SkipEmptyParts);
    std::optional<QString> ruleZone;
    const std::optional<DateTime> start = TakeStart(lines, ruleZone);
    if (!start)
        return;
    ExpandSeries(lines, *start, TimeSpan::FromHours(1), false, ruleZone);
}

void ReadHtml(QByteArrayView input)
{
    const QString html = QString::fromUtf8(input);
    HtmlToText::Convert(html);
    DecodeHtmlEntities(html);
}

void ReadMultistatus(QByteArrayView input)
{
    using namespace Dav;
    const QString xml = QString::fromUtf8(input);
    // An error answer is searched for the condition it names.
    DavAccountRequestException("Refused", "PUT", "/", {}, xml).NamesCondition(CalDavNames::Multistatus);

    std::optional<Multistatus> answer;
    if (!Accepts<DavException>([&] { answer = Multistatus::Parse(xml); }))
        return;
    for (const DavResponse& response : answer->Responses) {
        ResourcePath(response.HRef);
        response.Text(CalDavNames::Getetag);
        response.Lacks(CalDavNames::CalendarData);
        response.HasResourceType(CalDavNames::Calendar);
        // A multiget's answer carries the events and cards themselves.
        Accepts<DavException>([&] { EventAndModifications::Decode(ResourceOf(response, CalDavNames::CalendarData)); });
        Accepts<DavException>(
            [&] { CardDavServerAddressbook::Decode(ResourceOf(response, CalDavNames::AddressData)); });
        for (const DavResponse::PropStat& block : response.PropStats) {
            // What a server sent may go back to it inside a request.
            Expect(Accepts<DavException>([&] { XElement::Parse(block.Prop.ToString()); }),
                   "What is written is well-formed XML", block.Prop.ToString());
        }
    }
}

void ReadEws(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    // The same answer as autodiscover's, whose address and sign-in the account then keeps.
    std::optional<Exchange::AutodiscoverResponseXml> discovered;
    if (Accepts<FormatException>([&] {
            discovered = Serializers::DeserializeXml<Exchange::AutodiscoverResponseXml>(input.toByteArray());
        }) &&
        discovered->IsOutlookDataReturned() && discovered->Response->Account) {
        for (const Exchange::ProtocolXml& protocol : discovered->Response->Account->Protocol)
            Exchange::Autodiscover::GetAuthenticationMethod(protocol.AuthPackage);
    }

    std::optional<Ews::EwsSoapResponse> answer;
    if (!Accepts<FormatException>(
            [&] { answer = Serializers::DeserializeXml<Ews::EwsSoapResponse>(input.toByteArray()); }) ||
        !answer->Body)
        return;
    const Ews::EwsSoapResponseBody& body = *answer->Body;
    // An error message is written into the report of the failure.
    if (!text.contains(QChar(0))) {
        const QString written = Serializers::SerializeXmlElement(body, "Body");
        Expect(Accepts<FormatException>([&] { Serializers::DeserializeXml<Ews::EwsSoapResponseBody>(written); }),
               "What is written can be read again", written);
    }
    ReceiveItems(body.GetItemResponse, text);
    ReceiveItems(body.CreateItemResponse, text);
    ReceiveItems(body.UpdateItemResponse, text);
    if (body.SyncFolderItemsResponse && body.SyncFolderItemsResponse->ResponseMessages) {
        for (const auto& message : body.SyncFolderItemsResponse->ResponseMessages->Items) {
            for (const auto* changes : {&message.Changes.Create, &message.Changes.Update}) {
                for (const auto& change : *changes) {
                    if (change.CalendarItem)
                        ReceiveCalendarItem(*change.CalendarItem, text);
                }
            }
        }
    }
}

std::span<const Target> Targets()
{
    return kTargets;
}

const Target& FindTarget(std::string_view name)
{
    const auto found = std::ranges::find(kTargets, name, &Target::Name);
    if (found == std::end(kTargets))
        throw std::out_of_range("No fuzzer is named " + std::string(name));
    return *found;
}

void Prepare()
{
    Clock::OverrideZone(Zone::Find(QStringLiteral("Europe/Berlin")));
    Clock::OverrideNow(DateTime::TryParseIso(QStringLiteral("2024-03-01T12:00:00Z")));
}

} // namespace Brevant::Fuzz
