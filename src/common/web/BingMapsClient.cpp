#include "common/web/BingMapsClient.h"

#include "common/http/JsonHttpWebRequest.h"
#include "common/serialization/JsonUtility.h"
#include "common/web/UrlParam.h"
#include "platform/DeploymentSettings.h"

namespace Brevant::BingMapsClient {

void Point::Describe(FieldList<Point>& field)
{
    field("boundingBox", &Point::boundingBox);
    field("type", &Point::type);
    field("coordinates", &Point::coordinates);
    field("calculationMethod", &Point::calculationMethod);
    field("usageTypes", &Point::usageTypes);
}

void Address::Describe(FieldList<Address>& field)
{
    field("addressLine", &Address::addressLine);
    field("adminDistrict", &Address::adminDistrict);
    field("adminDistrict2", &Address::adminDistrict2);
    field("countryRegion", &Address::countryRegion);
    field("countryRegionIso2", &Address::countryRegionIso2);
    field("formattedAddress", &Address::formattedAddress);
    field("locality", &Address::locality);
    field("postalCode", &Address::postalCode);
    field("neighborhood", &Address::neighborhood);
    field("landmark", &Address::landmark);
}

void QueryParseValue::Describe(FieldList<QueryParseValue>& field)
{
    field("property", &QueryParseValue::property);
    field("EmitDefaultValue", &QueryParseValue::EmitDefaultValue);
}

void Location::Describe(FieldList<Location>& field)
{
    field("bbox", &Location::bbox);
    field("__type", &Location::type);
    field("name", &Location::name);
    field("point", &Location::point);
    field("entityType", &Location::entityType);
    field("address", &Location::address);
    field("confidence", &Location::confidence);
    field("matchCodes", &Location::matchCodes);
    field("geocodePoints", &Location::geocodePoints);
    field("queryParseValues", &Location::queryParseValues);
}

void ResourceSet::Describe(FieldList<ResourceSet>& field)
{
    field("estimatedTotal", &ResourceSet::estimatedTotal);
    field("resources", &ResourceSet::resources);
}

void Response::Describe(FieldList<Response>& field)
{
    field("statusCode", &Response::statusCode);
    field("statusDescription", &Response::statusDescription);
    field("authenticationResultCode", &Response::authenticationResultCode);
    field("errorDetails", &Response::errorDetails);
    field("traceId", &Response::traceId);
    field("resourceSets", &Response::resourceSets);
}

bool IsConfigured()
{
    return !DeploymentSettings::Get("Maps/HostUrl").isEmpty() && !DeploymentSettings::Get("Maps/Key").isEmpty();
}

Response FindLocation(const QString& location, std::stop_token stop)
{
    if (!IsConfigured())
        return {};
    const QString query =
        "/REST/v1/Locations?query=" + FormEncode(location) +
        "&includeNeighborhood=0&include=&maxResults=10&key=" + FormEncode(DeploymentSettings::Get("Maps/Key"));
    const QString url = DeploymentSettings::GetUrl("Maps/HostUrl", query);
    return JsonUtility::DecodeJson<Response>(JsonHttpWebRequest::Execute(std::move(stop), url, HttpMethod::Get));
}

} // namespace Brevant::BingMapsClient
