#include "dav/DavCommon.h"

#include "dav/CalDavNames.h"
#include "dav/DavException.h"

namespace Brevant::Dav {
namespace {

QString HRefIn(const XElement* property)
{
    const XElement* href = property ? property->Descendant(CalDavNames::Href) : nullptr;
    return href ? href->Text.trimmed() : QString();
}

/// Some servers escape the whole href, "mailto:" included.
QStringList MailAddressesIn(const XElement* property)
{
    constexpr QLatin1String kScheme("mailto:");
    QStringList addresses;
    for (const XElement& href : property ? property->Children : std::vector<XElement>()) {
        const QString text = QUrl::fromPercentEncoding(href.Text.trimmed().toUtf8());
        if (href.Is(CalDavNames::Href) && text.startsWith(kScheme, Qt::CaseInsensitive) && text.size() > kScheme.size())
            addresses += text.sliced(kScheme.size());
    }
    return addresses;
}

} // namespace

XElement Prop(std::initializer_list<XName> properties)
{
    XElement prop = Element(CalDavNames::Prop);
    for (const XName property : properties)
        prop.Children.push_back(Element(property));
    return prop;
}

Multistatus DavCommon::Propfind(const QUrl& url, Depth depth, std::initializer_list<XName> properties) const
{
    return Request(url, "PROPFIND", depth, Element(CalDavNames::Propfind, {Prop(properties)}));
}

Multistatus DavCommon::Report(const QUrl& url, const XElement& body) const
{
    return Request(url, "REPORT", Depth::Depth1, body);
}

DavCommon::Home DavCommon::FindHome(XName homeSet, bool withUserAddresses) const
{
    return FindHome(homeSet, GetCurrentUserPrincipal(connection_->AccountUrl()), withUserAddresses);
}

DavCommon::Home DavCommon::FindHome(XName homeSet, const Principal& principal, bool withUserAddresses) const
{
    using CalDavNames::CalendarUserAddressSet;
    const Multistatus answer = withUserAddresses
                                   ? Propfind(principal.Url, Depth::Depth0, {homeSet, CalendarUserAddressSet})
                                   : Propfind(principal.Url, Depth::Depth0, {homeSet});
    const QString home = HRefIn(answer.Property(homeSet));
    if (home.isEmpty())
        throw DavException("Unknown home set");
    return {principal.HRef, ResolvedHRef(answer.Url, home), MailAddressesIn(answer.Property(CalendarUserAddressSet))};
}

DavCommon::Principal DavCommon::GetCurrentUserPrincipal(const QUrl& url) const
{
    using CalDavNames::CurrentUserPrincipal;
    const Multistatus answer = Propfind(url, Depth::Depth0, {CurrentUserPrincipal});
    const QString principal = HRefIn(answer.Property(CurrentUserPrincipal));
    return {principal, principal.isEmpty() ? answer.Url : ResolvedHRef(answer.Url, principal)};
}

Multistatus DavCommon::ListHome(const QUrl& home, XName resourceType, std::initializer_list<XName> properties) const
{
    const CalendarWebResponse response =
        Send(home, "PROPFIND", Depth::Depth1, Element(CalDavNames::Propfind, {Prop(properties)}));
    if (response.ResponseContent.isEmpty())
        throw DavException("Unknown home set");
    Multistatus answer = Parsed(response, home);
    std::erase_if(answer.Responses, [&](const DavResponse& member) {
        return !member.HasResourceType(resourceType) && !member.FailureFor(CalDavNames::Resourcetype);
    });
    return answer;
}

Multistatus DavCommon::Request(const QUrl& url, const char* method, Depth depth, const XElement& body) const
{
    return Parsed(Send(url, method, depth, body), url);
}

CalendarWebResponse DavCommon::Send(const QUrl& url, const char* method, Depth depth, const XElement& body) const
{
    const HttpHeaders headers{{"Depth", depth == Depth::Depth0 ? "0" : "1"}};
    return Request({url, method, headers, "text/xml", body.ToString()});
}

Multistatus DavCommon::Parsed(const CalendarWebResponse& response, const QUrl& url)
{
    Multistatus answer = Multistatus::Parse(response.ResponseContent);
    answer.Url = response.Url.isEmpty() ? url : response.Url;
    return answer;
}

} // namespace Brevant::Dav
