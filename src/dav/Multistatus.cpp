#include "dav/Multistatus.h"

#include "dav/CalDavNames.h"
#include "dav/DavException.h"

#include <QUrl>
#include <algorithm>

namespace Brevant::Dav {
namespace {

std::optional<ResponseStatus> StatusIn(const XElement& element)
{
    const XElement* status = element.Child(CalDavNames::Status);
    return status ? std::optional(ResponseStatus(status->Text)) : std::nullopt;
}

DavResponse ReadResponse(XElement& element)
{
    const XElement* href = element.Child(CalDavNames::Href);
    if (!href)
        throw DavException("Missing href in the server's answer", element.ToString());

    DavResponse response{href->Text.trimmed(), StatusIn(element), {}};
    for (XElement& block : element.Children) {
        if (!block.Is(CalDavNames::Propstat))
            continue;
        for (XElement& child : block.Children) {
            if (child.Is(CalDavNames::Prop))
                response.PropStats.push_back({StatusIn(block), std::move(child)});
        }
    }
    return response;
}

int HexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

QByteArray Decoded(QByteArrayView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high < 0 ? -1 : HexValue(text[i + 2]);
        if (low < 0) {
            bytes += text[i];
        } else {
            bytes += char(high * 16 + low);
            i += 2;
        }
    }
    return bytes;
}

bool IsAbsoluteUrl(const QString& href)
{
    return !href.startsWith(u'/') && href.contains(QLatin1String("://"));
}

/// Of an href that is a path, the whole of it: a server that lists its hrefs unescaped may have a "?" or "#" in them.
QByteArray PathOf(const QString& href)
{
    return IsAbsoluteUrl(href) ? QUrl(href).path(QUrl::FullyEncoded).toUtf8() : href.toUtf8();
}

} // namespace

ResponseStatus::ResponseStatus(const QString& line)
{
    const QString code = line.trimmed().section(u' ', 1, 1).left(3);
    bool isNumber = false;
    StatusCode = code.toInt(&isNumber);
    if (!isNumber || code.size() < 3)
        throw DavException("Unreadable status in the server's answer", line);
}

const XElement* DavResponse::Property(XName name) const
{
    for (const auto& [status, prop] : PropStats) {
        if (const XElement* property = !status || status->IsSucces() ? prop.Child(name) : nullptr)
            return property;
    }
    return nullptr;
}

QString DavResponse::Text(XName name) const
{
    const XElement* property = Property(name);
    return property ? property->Text : QString();
}

bool DavResponse::Lacks(XName name) const
{
    return (Status && Status->IsNotFound()) || std::ranges::any_of(PropStats, [&](const PropStat& block) {
               return block.Status && block.Status->IsNotFound() && block.Prop.Child(name);
           });
}

std::optional<ResponseStatus> DavResponse::FailureFor(XName name) const
{
    const auto isFailure = [](const std::optional<ResponseStatus>& status) {
        return status && !status->IsSucces() && !status->IsNotFound();
    };
    if (Property(name))
        return std::nullopt;
    if (isFailure(Status))
        return Status;
    const auto failed = std::ranges::find_if(PropStats, [&](const PropStat& block) { return isFailure(block.Status); });
    return failed == PropStats.end() ? std::nullopt : failed->Status;
}

bool DavResponse::HasResourceType(XName type) const
{
    const XElement* types = Property(CalDavNames::Resourcetype);
    return types && types->Child(type);
}

Multistatus Multistatus::Parse(const QString& xml)
{
    XElement root = XElement::Parse(xml);
    if (!root.Is(CalDavNames::Multistatus))
        throw DavException("The server's answer is not a DAV multistatus");

    Multistatus answer;
    for (XElement& child : root.Children) {
        if (child.Is(CalDavNames::Response))
            answer.Responses.push_back(ReadResponse(child));
        else if (child.Is(CalDavNames::SyncToken))
            answer.SyncToken = child.Text;
    }
    return answer;
}

const XElement* Multistatus::Property(XName name) const
{
    for (const DavResponse& response : Responses) {
        if (const XElement* property = response.Property(name))
            return property;
    }
    return nullptr;
}

QString ResourcePath(const QString& href)
{
    return QString::fromUtf8(Decoded(PathOf(href)));
}

QString NormalisedHRef(const QString& href)
{
    QByteArray path;
    const QList<QByteArray> segments = PathOf(href).split('/');
    for (qsizetype i = 0; i < segments.size(); ++i)
        path += (i == 0 ? QByteArray() : "/") + Decoded(segments[i]).toPercentEncoding();
    if (!IsAbsoluteUrl(href))
        return QString::fromLatin1(path);
    QUrl url(href);
    url.setPath(QString::fromLatin1(path), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

QUrl ResolvedHRef(const QUrl& base, const QString& href)
{
    return base.resolved(QUrl(NormalisedHRef(href), QUrl::StrictMode));
}

} // namespace Brevant::Dav
