#pragma once

#include "formats/lines/XNameValueCollection.h"

#include <optional>

namespace Brevant {

class ContentLine;

/// A content line that Quillon does not interpret, kept so that it can be written back as it came.
struct NameValuePairWithParameters
{
    /// In upper case.
    QString Name;
    /// Still escaped: only the property's owner knows whether a comma in it is text or parts a list.
    std::optional<QString> Value;
    XNameValueCollection Parameters;

    static NameValuePairWithParameters Of(const ContentLine& line);

    bool operator==(const NameValuePairWithParameters&) const = default;
    static constexpr auto kXmlName = "NameValuePairWithParameters";
    static void Describe(FieldList<NameValuePairWithParameters>& field);
};

} // namespace Brevant
