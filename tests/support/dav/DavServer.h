#pragma once

#include "support/http/LoopbackServer.h"

#include <sys/types.h>

#include <QStringList>
#include <QTemporaryDir>

namespace Brevant {

/// A real CalDAV and CardDAV server, run as a child process on a free port of 127.0.0.1 with an empty folder of its
/// own. Its members play the user's other device: they reach it without Quillon's HTTP client or settings, and throw
/// when it refuses. Paths are given as they are sent, so percent-encoded.
class DavServer
{
public:
    static constexpr auto kUser = "bob@example.org";
    static constexpr auto kPassword = "s3cret";

    virtual ~DavServer();

    /// "http://127.0.0.1:port" followed by `path`. Quillon needs "HttpsOnly" off to use it.
    QString Url(const QString& path = "/") const;
    /// The calendar that exists from the start; it ends in a slash, as do the paths of all collections.
    QString CalendarPath() const { return calendarPath_; }

    QString Get(const QString& path) const;
    /// Stores iCalendar or vCard text, which the path's ending tells apart.
    void Put(const QString& path, const QString& text) const;
    void Delete(const QString& path) const;
    /// The paths of a collection's members.
    QStringList List(const QString& collectionPath) const;

    /// Passes on a request as it is. With it a `LoopbackServer` becomes a proxy that records or disturbs the traffic.
    HttpResponse Forward(const HttpRequest& request) const;

protected:
    explicit DavServer(QString calendarPath);

    /// "{port}" in an argument stands for the port. Returns once the server answers.
    void Start(const QString& program, const QStringList& arguments);
    QString Send(const QString& method, const QString& path, const QString& body = {}, HttpHeaders headers = {}) const;

    QTemporaryDir folder_;

private:
    bool TryStart(const QString& program, QStringList arguments);
    bool Spawn(const QString& program, const QStringList& arguments);
    bool HasExited();
    void Stop();

    const QString calendarPath_;
    pid_t pid_ = 0;
    quint16 port_ = 0;
};

/// Radicale, which checks the password. It starts with the calendar "Home".
class Radicale final : public DavServer
{
public:
    Radicale();

    /// These two return the new collection's path.
    QString MakeCalendar(const QString& name, const QString& component = "VEVENT") const;
    QString MakeAddressbook(const QString& name) const;

    /// As `Put`, straight into the server's folder: for bulk data, as requests get slower with every item.
    void WriteFile(const QString& path, const QString& text) const;
    /// Lets the user only read that collection from the next request on, or write in it again.
    void SetReadOnly(const QString& collectionPath, bool readOnly) const;

private:
    QString MakeCollection(const QString& name, const QString& tag, const QString& component) const;
};

/// Xandikos, which takes any password. It starts with the calendar "calendar".
class Xandikos : public DavServer
{
public:
    /// With an address, the user's principal gives it as the user's calendar address.
    explicit Xandikos(const QString& userAddress = {});
};

/// A calendar of one VEVENT with that UID and these further lines, which may end in a bare line feed.
QString EventResource(const QString& uid, const QString& lines);

} // namespace Brevant
