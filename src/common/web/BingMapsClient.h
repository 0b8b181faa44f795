#pragma once

#include "common/serialization/Fields.h"

#include <QStringList>
#include <stop_token>
#include <vector>

/// Turns the free text of a location into coordinates. The records mirror the service's answer, in
/// which every member is optional.
namespace Brevant::BingMapsClient {

struct Point
{
    std::vector<double> boundingBox;
    QString type;
    std::vector<double> coordinates;
    QString calculationMethod;
    QStringList usageTypes;

    /// Both throw when `coordinates` is too short.
    double Latitude() const { return coordinates.at(0); }
    double Longitude() const { return coordinates.at(1); }

    static void Describe(FieldList<Point>& field);
};

struct Address
{
    QString addressLine;
    QString adminDistrict;
    QString adminDistrict2;
    QString countryRegion;
    QString countryRegionIso2;
    QString formattedAddress;
    QString locality;
    QString postalCode;
    QString neighborhood;
    QString landmark;

    static void Describe(FieldList<Address>& field);
};

struct QueryParseValue
{
    QString property;
    QString EmitDefaultValue;

    static void Describe(FieldList<QueryParseValue>& field);
};

struct Location
{
    std::vector<double> bbox;
    QString type;
    QString name;
    Point point;
    QString entityType;
    Address address;
    QString confidence;
    QStringList matchCodes;
    std::vector<Point> geocodePoints;
    std::vector<QueryParseValue> queryParseValues;

    static void Describe(FieldList<Location>& field);
};

struct ResourceSet
{
    qint64 estimatedTotal = 0;
    std::vector<Location> resources;

    static void Describe(FieldList<ResourceSet>& field);
};

struct Response
{
    int statusCode = 0;
    QString statusDescription;
    QString authenticationResultCode;
    QStringList errorDetails;
    QString traceId;
    std::vector<ResourceSet> resourceSets;

    static void Describe(FieldList<Response>& field);
};

/// Whether the deployment has an address and a key for the service.
bool IsConfigured();

/// At most ten matches, the best first; none, without a request, when the service is not configured.
/// Blocks, and fails as `CalendarHttpClient` does.
Response FindLocation(const QString& location, std::stop_token stop = {});

} // namespace Brevant::BingMapsClient
