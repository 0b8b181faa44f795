#include "common/web/JsonWebToken.h"

#include "common/errors/Exception.h"
#include "common/text/StringExtensions.h"

namespace Brevant {

JsonWebTokenSegments::JsonWebTokenSegments(const QString& token)
{
    const QStringList segments = token.split('.');
    if (segments.size() != 3)
        throw ArgumentException("Token bevat geen 3 segmenten");
    Header = ConverFromBase64Utf8(segments[0]).value_or("");
    PayLoad = ConverFromBase64Utf8(segments[1]).value_or("");
    Signature = segments[2];
}

} // namespace Brevant
