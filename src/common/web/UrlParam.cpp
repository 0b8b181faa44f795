#include "common/web/UrlParam.h"

#include <QStringList>
#include <QUrl>

namespace Brevant {
namespace {

QString ParameterText(const QString& url)
{
    // Some services end a query with a fragment such as "#_=_", which is no part of the last value.
    if (url.contains('?'))
        return url.section('?', 1).replace('#', '&');
    return url.contains('#') ? url.section('#', 1) : url;
}

} // namespace

UrlParam::UrlParam(const QString& url)
{
    for (const QString& piece : ParameterText(url).split('&')) {
        if (const qsizetype equals = piece.indexOf('='); equals >= 0)
            parameters_.insert(piece.first(equals).toLower(), FormDecode(piece.sliced(equals + 1)));
    }
}

bool UrlParam::Contains(const QString& name) const
{
    return parameters_.contains(name.toLower());
}

std::optional<QString> UrlParam::Get(const QString& name) const
{
    const auto found = parameters_.constFind(name.toLower());
    return found == parameters_.cend() ? std::nullopt : std::optional(*found);
}

QString FormEncode(const QString& value)
{
    return QUrl::toPercentEncoding(value).replace("%20", "+");
}

QString FormDecode(const QString& value)
{
    return QUrl::fromPercentEncoding(value.toUtf8().replace('+', ' '));
}

} // namespace Brevant
