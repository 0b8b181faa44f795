#pragma once

#include "formats/lines/XNameValueCollection.h"

#include <QString>

namespace Brevant::ICal {

/// An ORGANIZER or ATTENDEE. A text that is empty is not written.
struct Contact
{
    static constexpr auto ParticipationStatus_NEEDS_ACTION = "NEEDS-ACTION";
    static constexpr auto ParticipationStatus_ACCEPTED = "ACCEPTED";
    static constexpr auto ParticipationStatus_DECLINED = "DECLINED";
    static constexpr auto ParticipationStatus_TENTATIVE = "TENTATIVE";

    QString CommonName;
    /// Without "mailto:", as is `SentBy`.
    QString Email;
    /// The address when it is not one of e-mail.
    QString CalendarAddressValue;
    QString CalendarUserType;
    QString ParticipationRole;
    QString ParticipationStatus;
    QString SentBy;
    QString Directory;
    XNameValueCollection ExtraParameters;

    /// A person who is required and has not answered.
    static Contact NewAttendee(const QString& email, const QString& commonName);
    static Contact Parse(const QString& value, const XNameValueCollection& parameters);

    /// Neither the chair nor someone who is only kept informed.
    bool IsParticipant() const;

    QString FormatValue() const;
    XNameValueCollection GetParameters() const;

    bool operator==(const Contact&) const = default;
    static constexpr auto kXmlName = "Contact";
    static void Describe(FieldList<Contact>& field);
};

} // namespace Brevant::ICal
