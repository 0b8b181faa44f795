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
    return Multistatus::Parse(Request(url, "PROPFIND", depth, Element(CalDavNames::Propfind, {Prop(properties)})));
}

Multistatus DavCommon::Report(const QUrl& url, const XElement& body) const
{
    return Multistatus::Parse(Request(url, "REPORT", Depth::Depth1, body));
}

DavCommon::Home DavCommon::FindHome(XName homeSet, bool withUserAddresses) const
{
    const QUrl& start = connection_->AccountUrl();
    return FindHome(homeSet, start, GetCurrentUserPrincipal(start), withUserAddresses);
}

DavCommon::Home DavCommon::FindHome(XName homeSet, const QUrl& start, const QString& principal,
                                    bool withUserAddresses) const
{
    using CalDavNames::CalendarUserAddressSet;
    const QUrl principalUrl = principal.isEmpty() ? start : start.resolved(QUrl(principal));
    const Multistatus answer = withUserAddresses
                                   ? Propfind(principalUrl, Depth::Depth0, {homeSet, CalendarUserAddressSet})
                                   : Propfind(principalUrl, Depth::Depth0, {homeSet});
    const QString home = HRefIn(answer.Property(homeSet));
    if (home.isEmpty())
        throw DavException("Unknown home set");
    return {principal, start.resolved(QUrl(home)), MailAddressesIn(answer.Property(CalendarUserAddressSet))};
}

QString DavCommon::GetCurrentUserPrincipal(const QUrl& url) const
{
    return HRefIn(
        Propfind(url, Depth::Depth0, {CalDavNames::CurrentUserPrincipal}).Property(CalDavNames::CurrentUserPrincipal));
}

std::vector<DavResponse> DavCommon::ListHome(const QUrl& home, XName resourceType,
                                             std::initializer_list<XName> properties) const
{
    const QString answer = Request(home, "PROPFIND", Depth::Depth1, Element(CalDavNames::Propfind, {Prop(properties)}));
    if (answer.isEmpty())
        throw DavException("Unknown home set");
    std::vector<DavResponse> collections = Multistatus::Parse(answer).Responses;
    std::erase_if(collections, [&](const DavResponse& member) {
        return !member.HasResourceType(resourceType) && !member.FailureFor(CalDavNames::Resourcetype);
    });
    return collections;
}

QString DavCommon::Request(const QUrl& url, const char* method, Depth depth, const XElement& body) const
{
    const HttpHeaders headers{{"Depth", depth == Depth::Depth0 ? "0" : "1"}};
    return Request({url, method, headers, "text/xml", body.ToString()}).ResponseContent;
}

} // namespace Brevant::Dav
