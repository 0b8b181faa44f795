#include "formats/lines/NameValuePairWithParameters.h"

#include "formats/lines/ContentLine.h"

namespace Brevant {

NameValuePairWithParameters NameValuePairWithParameters::Of(const ContentLine& line)
{
    return {line.Name().toString().toUpper(),
            line.HasValue() ? std::optional(line.RawValue().toString()) : std::nullopt, line.Parameters()};
}

void NameValuePairWithParameters::Describe(FieldList<NameValuePairWithParameters>& field)
{
    field("Name", &NameValuePairWithParameters::Name);
    field("Value", &NameValuePairWithParameters::Value);
    field("Parameters", &NameValuePairWithParameters::Parameters);
}

} // namespace Brevant
