#include "ui/accounts/connect/ConnectInput.h"

#include "accounts/AccountExceptions.h"
#include "common/text/Localizer.h"

#include <QUrl>
#include <algorithm>

namespace Brevant {
namespace {

constexpr qsizetype kIcloudDashes[] = {4, 9, 14};

bool HasScheme(const QString& server)
{
    return server.startsWith("http://", Qt::CaseInsensitive) || server.startsWith("https://", Qt::CaseInsensitive);
}

QString WithScheme(const QString& server)
{
    return HasScheme(server) ? server : "https://" + server;
}

} // namespace

QString AutoCompleteUri(const QString& server, int defaultPortNumber, const QString& defaultPath)
{
    QUrl url(WithScheme(server));
    if (!url.isValid() || url.host().isEmpty() || (!HasScheme(server) && server.contains("://")))
        throw AccountConnectionException(Localizer::GetString("InvalidServerAddress"));
    if (!HasScheme(server) && url.port() < 0)
        url.setPort(defaultPortNumber);
    if (url.path().isEmpty() || url.path() == "/")
        url.setPath(defaultPath, QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded);
}

QString CompleteCaldavServer(AccountType type, const QString& server, const QString& userName)
{
    const QString user = QUrl::toPercentEncoding(userName, "@");
    switch (type) {
    case AccountType::Synology: return AutoCompleteUri(server, 5001, "/caldav.php/" + user);
    case AccountType::Nextcloud: return AutoCompleteUri(server, 443, "/remote.php/dav/calendars/" + user);
    case AccountType::OwnCloud: return AutoCompleteUri(server, 443, "/remote.php/dav/principals/users/" + user + '/');
    default: return server.contains("://") ? server : WithScheme(server);
    }
}

QString CompleteExchangeServer(const QString& server)
{
    constexpr QLatin1String kServicePath("/EWS/Exchange.asmx");
    if (server.isEmpty())
        return {};
    QString address = WithScheme(server);
    while (address.endsWith('/'))
        address.chop(1);
    return address.endsWith(kServicePath, Qt::CaseInsensitive) ? address : address + kServicePath;
}

QString FormatIcloudPassword(QString password)
{
    if (password.size() == 16) {
        for (const qsizetype position : kIcloudDashes)
            password.insert(position, '-');
    }
    return password;
}

bool IsIcloudPassword(const QString& password)
{
    return password.size() == 19 && password == password.toLower() &&
           std::ranges::all_of(kIcloudDashes, [&](qsizetype position) { return password[position] == '-'; });
}

} // namespace Brevant
