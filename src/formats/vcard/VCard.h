#pragma once

#include "common/time/DateTime.h"
#include "formats/lines/NameValuePairWithParameters.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace Brevant {

/// What a birthday needs of a contact card (RFC 2426, RFC 6350).
struct VCard
{
    QString UID;
    /// Where a CardDAV server keeps the card; not part of its text.
    QString HRef;
    QString Name;
    /// The preferred address comes first.
    QStringList EMails;
    /// Only from a full date in the form "yyyy-MM-dd". Its kind is unspecified, so that no change of zone moves it.
    std::optional<DateTime> BirthDay;
    std::optional<DateTime> LastModified;
    /// Every other line. They are not stored.
    std::vector<NameValuePairWithParameters> Properties;

    /// Reads the card that the text begins with. Throws `ParseException`.
    static VCard Deserialize(QStringView text);

    static constexpr auto kXmlName = "VCard";
    static void Describe(FieldList<VCard>& field);
};

} // namespace Brevant
