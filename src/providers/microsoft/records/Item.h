#pragma once

#include "accounts/ProviderItem.h"

// What the records of this folder have in common. Each serves both dialects: its keys are spelled as Outlook does and
// as they are stored, reading ignores their case, and `MicrosoftApi` respells them for Graph.
namespace Brevant::Microsoft {

struct Removed
{
    QString Reason;

    static void Describe(FieldList<Removed>& field);
};

/// An entry of a feed. One that only tells of a removal has nothing but these members.
struct Item
{
    QString ODataContext;
    QString Id;
    std::optional<Microsoft::Removed> Removed;

    bool IsDeleted() const { return Removed || ODataContext.endsWith("$deletedEntity"); }

    static void Describe(auto& field)
    {
        field("@odata.context", &Item::ODataContext).XmlName("ODataContext").OmitEmpty();
        field("Id", &Item::Id).OmitEmpty();
        field("@removed", &Item::Removed).XmlName("Removed");
    }
};

/// The description of an event, or the notes of a task.
struct ItemBody
{
    QString ContentType;
    QString Content;

    QString ToPlainText() const;

    static void Describe(FieldList<ItemBody>& field);
};

struct EmailAddress
{
    QString Address;
    QString Name;

    static constexpr auto kXmlName = "EmailAddress";
    static void Describe(FieldList<EmailAddress>& field);
};

/// Whether a text is still the one that was shown, whatever an editor has made of its line ends and outer blanks.
bool IsSameText(QString edited, QString shown);

/// For a `DateTime` that is a reading of the clock of a zone named elsewhere: it is written as it stands.
const Converter& LocalDateTimeConverter();
/// The same for a date alone.
const Converter& LocalDateConverter();

/// The part of `ProviderItemTraits` that all entries of feeds share.
struct ItemTraits
{
    static QString GetID(const Item& item) { return item.Id; }
};

/// A time of last change as a marker; null for a missing time and for the year 1, which stands for one.
QString LastUpdatedText(std::optional<DateTime> lastModified);

} // namespace Brevant::Microsoft
