/*
 * Takes the "t:" prefix off the element names in the raw XML that an item keeps beside its fields.
 * The public function visits the item, its attendees and the items of its changed occurrences, and
 * hands each `Rest` to the private overload. That one parses the text, lets Rename walk the tree
 * and writes the result back. Text without the prefix, or that does not parse, stays untouched.
 */
#include "providers/exchange/ews/ReceivedXml.h"

#include <pugixml.hpp>

namespace Brevant::Ews {
namespace {

constexpr std::string_view kTypesPrefix = "t:";

bool IsNameStart(char c)
{
    // Bytes from 0x80 on belong to non-ASCII letters in UTF-8. Without the cast they would be
    // negative where char is signed.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

void Rename(pugi::xml_node node)
{
    if (node.type() != pugi::node_element)
        return;
    // Only a prefix before a plain name: what remains of "t::Id" would be read as the element "Id", and "2d" is no
    // name at all.
    if (const std::string_view name = node.name(); name.starts_with(kTypesPrefix)) {
        const std::string_view local = name.substr(kTypesPrefix.size());
        if (!local.empty() && IsNameStart(local.front()) && local.find(':') == std::string_view::npos)
            node.set_name(std::string(local).c_str());
    }
    for (const pugi::xml_node child : node.children())
        Rename(child);
}

void RemoveTypesPrefix(RawXml& rest)
{
    if (!rest.Text.contains("<t:"))
        return;
    pugi::xml_document document;
    // `Rest` may hold several elements side by side, but a document needs a single root.
    const QByteArray text = "<rest>" + rest.Text.toUtf8() + "</rest>";
    if (!document.load_buffer(text.constData(), size_t(text.size()),
                              pugi::parse_default | pugi::parse_ws_pcdata_single))
        return;
    struct Sink : pugi::xml_writer
    {
        QByteArray Bytes;
        void write(const void* data, size_t size) override { Bytes.append(static_cast<const char*>(data), size); }
    } sink;
    for (const pugi::xml_node child : document.document_element().children()) {
        Rename(child);
        child.print(sink, "", pugi::format_raw, pugi::encoding_utf8);
    }
    // A bare carriage return would become a line feed at the next parse; the reference survives
    // it.
    rest.Text = QString::fromUtf8(sink.Bytes.replace('\r', "&#xD;"));
}

} // namespace

void RemoveTypesPrefix(CalendarItemType& item)
{
    RemoveTypesPrefix(item.Rest);
    // Pointers, as a list of the optionals themselves would hold copies.
    for (auto* attendees : {&item.RequiredAttendees, &item.OptionalAttendees}) {
        if (*attendees) {
            for (AttendeeType& attendee : **attendees)
                RemoveTypesPrefix(attendee.Rest);
        }
    }
    if (item.ModifiedOccurrences) {
        for (OccurrenceInfoType& record : *item.ModifiedOccurrences) {
            for (CalendarItemType& own : record.CalendarItem)
                RemoveTypesPrefix(own);
        }
    }
}

} // namespace Brevant::Ews
