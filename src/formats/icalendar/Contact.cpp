#include "formats/icalendar/Contact.h"

#include <algorithm>

namespace Brevant::ICal {
namespace {

constexpr QLatin1String kMailto("mailto:");

struct Parameter
{
    QLatin1String Name;
    QString Contact::*Member;
};

/// In the order in which they are written.
constexpr Parameter kParameters[] = {
    {QLatin1String("CUTYPE"), &Contact::CalendarUserType},
    {QLatin1String("ROLE"), &Contact::ParticipationRole},
    {QLatin1String("PARTSTAT"), &Contact::ParticipationStatus},
    {QLatin1String("CN"), &Contact::CommonName},
    {QLatin1String("DIR"), &Contact::Directory},
    {QLatin1String("SENT-BY"), &Contact::SentBy},
    {QLatin1String("EMAIL"), &Contact::Email},
};

} // namespace

Contact Contact::NewAttendee(const QString& email, const QString& commonName)
{
    Contact attendee;
    attendee.Email = email;
    attendee.CommonName = commonName;
    attendee.CalendarUserType = "INDIVIDUAL";
    attendee.ParticipationRole = "REQ-PARTICIPANT";
    attendee.ParticipationStatus = ParticipationStatus_NEEDS_ACTION;
    return attendee;
}

Contact Contact::Parse(const QString& value, const XNameValueCollection& parameters)
{
    Contact contact;
    for (const auto& item : parameters.Items) {
        const auto known = std::ranges::find_if(
            kParameters, [&](const Parameter& parameter) { return EqualsIgnoringCase(item.Key, parameter.Name); });
        if (known != std::end(kParameters))
            contact.*known->Member = item.Value;
        else
            contact.ExtraParameters.Items.push_back(item);
    }
    contact.SentBy.remove(0, contact.SentBy.indexOf(u':') + 1);

    if (value.startsWith(kMailto, Qt::CaseInsensitive))
        contact.Email = value.sliced(kMailto.size());
    else
        contact.CalendarAddressValue = value;
    return contact;
}

bool Contact::IsParticipant() const
{
    return ParticipationRole != "NON-PARTICIPANT" && ParticipationRole != "CHAIR";
}

QString Contact::FormatValue() const
{
    return CalendarAddressValue.isEmpty() ? kMailto + Email : CalendarAddressValue;
}

XNameValueCollection Contact::GetParameters() const
{
    Contact written = *this;
    // With its quotes a display name could pass for a list of values.
    written.CommonName.remove(u'"');
    if (!SentBy.isEmpty())
        written.SentBy.prepend(kMailto);
    if (CalendarAddressValue.isEmpty())
        written.Email.clear();

    XNameValueCollection parameters;
    for (const auto& [name, member] : kParameters) {
        if (!(written.*member).isEmpty())
            parameters.Set(name, written.*member);
    }
    for (const auto& [key, value] : ExtraParameters.Items)
        parameters.Set(key, value);
    return parameters;
}

void Contact::Describe(FieldList<Contact>& field)
{
    field("CommonName", &Contact::CommonName).OmitEmpty();
    field("Email", &Contact::Email).OmitEmpty();
    field("CalendarAddressValue", &Contact::CalendarAddressValue).OmitEmpty();
    field("CalendarUserType", &Contact::CalendarUserType).OmitEmpty();
    field("ParticipationRole", &Contact::ParticipationRole).OmitEmpty();
    field("ParticipationStatus", &Contact::ParticipationStatus).OmitEmpty();
    field("SentBy", &Contact::SentBy).OmitEmpty();
    field("Directory", &Contact::Directory).OmitEmpty();
    field("ExtraParameters", &Contact::ExtraParameters);
}

} // namespace Brevant::ICal
