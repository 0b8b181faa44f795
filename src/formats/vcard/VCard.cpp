/*
 * Turns the lines of a contact card into a `VCard`. `Deserialize` checks the opening line and
 * hands each line up to the closing one to `ReadProperty`, which fills the matching field or keeps
 * the line among the other properties.
 */
#include "formats/vcard/VCard.h"

#include "formats/lines/ContentLine.h"
#include "formats/lines/ParseException.h"
#include "formats/lines/Values.h"

using namespace Qt::StringLiterals;

namespace Brevant {
namespace {

void ReadProperty(VCard& card, const ContentLine& line)
{
    if (line.Is("UID"_L1)) {
        card.UID = DecodeText(line.RawValue());
    } else if (line.Is("FN"_L1)) {
        card.Name = DecodeText(line.RawValue());
    } else if (line.Is("EMAIL"_L1)) {
        const bool isPreferred = line.Parameters().Has(u"TYPE", u"pref");
        // A later preferred address goes before an earlier one: a, b (preferred), c (preferred)
        // gives c, b, a.
        card.EMails.insert(isPreferred ? 0 : card.EMails.size(), DecodeText(line.RawValue()));
    } else if (line.Is("BDAY"_L1)) {
        // A value in another form leaves an earlier birthday standing, whereas an unreadable REV
        // below clears the earlier time stamp.
        if (const auto day = DateTime::TryParseExact(line.RawValue(), u"yyyy-MM-dd"))
            card.BirthDay = day;
    } else if (line.Is("REV"_L1)) {
        card.LastModified = Values::ToDateTime(line.RawValue());
    } else if (!line.Is("END"_L1)) {
        card.Properties.push_back(NameValuePairWithParameters::Of(line));
    }
}

} // namespace

VCard VCard::Deserialize(QStringView text)
{
    ContentLineReader reader(text);
    const auto first = reader.Next();
    if (!first)
        throw ParseException("Empty");
    if (!first->Begins("VCARD"_L1))
        throw ParseException("VCard expected");

    VCard card;
    while (const auto line = reader.Next()) {
        if (line->Ends("VCARD"_L1))
            return card;
        ReadProperty(card, *line);
    }
    // Without its closing line a card is refused whole, even if its properties were read.
    throw ParseException("Unexpected end of VCard");
}

void VCard::Describe(FieldList<VCard>& field)
{
    field("UID", &VCard::UID).OmitEmpty();
    field("HRef", &VCard::HRef).OmitEmpty();
    field("Name", &VCard::Name).OmitEmpty();
    field("EMails", &VCard::EMails).Items("string");
    field("BirthDay", &VCard::BirthDay).KeepNull();
    field("LastModified", &VCard::LastModified).KeepNull();
}

} // namespace Brevant
