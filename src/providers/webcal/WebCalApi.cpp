#include "providers/webcal/WebCalApi.h"

#include "accounts/AccountExceptions.h"
#include "common/http/CalendarHttpClient.h"
#include "common/settings/ApplicationSettings.h"
#include "formats/feed/iCalendarParser.h"

namespace Brevant::WebCalApi {
namespace {

QString SchemeOf(const QString& address)
{
    return address.contains("://") ? address.section("://", 0, 0).toLower() : QString();
}

QString WithoutScheme(const QString& address)
{
    return address.section("://", 1);
}

QString Download(std::stop_token cancel, const QString& url)
{
    CalendarHttpClient client;
    client.AddUserAgentHeader = true;
    client.ResponseEncoding = QStringConverter::Utf8;
    try {
        return client.ExecuteRequest(std::move(cancel), url, HttpMethod::Get).ResponseContent;
    } catch (const HttpException& error) {
        if (error.HasHttpStatusCode(HttpStatusCode::Unauthorized))
            throw AccountAuthorizationException::Unauthorized(std::current_exception());
        throw AccountRequestException(error.Message(), HttpMethod::Get, url, {}, error.ResponseContent,
                                      std::current_exception());
    } catch (const OperationCanceledException&) {
        throw;
    } catch (const Exception& error) {
        throw AccountRequestException(error.Message(), HttpMethod::Get, url, {}, {}, std::current_exception());
    }
}

} // namespace

bool IsFeedAddress(const QString& address)
{
    return QStringList{"http", "https", "webcal", "webcals"}.contains(SchemeOf(address));
}

QString FetchAddress(const QString& address)
{
    const QString scheme = SchemeOf(address);
    if (!scheme.startsWith("webcal"))
        return address;
    const bool isSecure = scheme == "webcals" || ApplicationSettings::Instance().HttpsOnly();
    return (isSecure ? "https://" : "http://") + WithoutScheme(address);
}

QString DisplayAddress(const QString& address)
{
    const QString hostAndPath = WithoutScheme(address).section(u'?', 0, 0);
    return hostAndPath.mid(hostAndPath.section(u'/', 0, 0).lastIndexOf(u'@') + 1);
}

ICal::VCalendar GetWebCalendarData(std::stop_token cancel, const QString& address)
{
    return ICal::iCalendarParser::Parse(Download(std::move(cancel), FetchAddress(address)));
}

} // namespace Brevant::WebCalApi
