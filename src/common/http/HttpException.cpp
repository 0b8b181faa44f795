#include "common/http/HttpException.h"

#include "common/logging/Secrets.h"

namespace Brevant {

void HttpException::AddReportData()
{
    AddData("Url", MaskSecrets(RequestUrl));
    AddData("HttpMethod", HttpMethod);
    AddData("RequestContent", MaskSecrets(RequestContent.value_or("")));
    AddData("ResponseContent", MaskSecrets(ResponseContent));
    AddData("StatusCode", StatusCode ? EnumName(*StatusCode) : QString());
}

} // namespace Brevant
