#include "support/dav/DavServer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace Brevant {
namespace {

constexpr int kTimeoutMs = 120'000;
constexpr auto kRadicaleHome = "/bob%40example.org/";

[[noreturn]] void Fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

void Write(const QString& fileName, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        Fail("Cannot write " + fileName);
}

/// Whether the process itself listens on the port, and not another test's server that took the same free port first.
bool ListensOn(qint64 pid, quint16 port)
{
    QSet<QString> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(table);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            constexpr auto kListen = "0A";
            if (fields.size() > 9 && fields[3] == kListen &&
                fields[1].endsWith(':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0')))
                inodes << "socket:[" + QString(fields[9]) + "]";
        }
    }
    const QDir descriptors(QString("/proc/%1/fd").arg(pid));
    for (const QString& name : descriptors.entryList(QDir::Files | QDir::System)) {
        if (inodes.contains(QFile::symLinkTarget(descriptors.filePath(name)).section('/', -1)))
            return true;
    }
    return false;
}

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

bool IsAboutConnection(const QString& header)
{
    return QStringList{"connection", "content-length", "accept-encoding", "expect"}.contains(header.toLower());
}

HttpResponse ReadResponse(const QByteArray& bytes)
{
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        Fail("The DAV server did not answer");
    QStringList lines = QString::fromLatin1(bytes.first(headEnd)).split("\r\n");
    HttpResponse response{lines.takeFirst().section(u' ', 1, 1).toInt(), bytes.sliced(headEnd + 4)};
    for (const QString& line : lines) {
        if (const QString name = line.section(u':', 0, 0); !IsAboutConnection(name))
            response.Headers.Add(name, line.section(u':', 1).trimmed());
    }
    return response;
}

} // namespace

DavServer::DavServer(QString calendarPath) : calendarPath_(std::move(calendarPath)) {}

DavServer::~DavServer()
{
    Stop();
}

void DavServer::Stop()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
}

// Not QProcess: it starts the child with vfork semantics, after which the thread sanitizer no longer sees the locks of
// the thread that started it and reports races that are none. setpriv ends the server when the test process dies.
bool DavServer::Spawn(const QString& program, const QStringList& arguments)
{
    QList<QByteArray> words{"setpriv", "--pdeathsig", "KILL", "--", program.toLocal8Bit()};
    for (const QString& argument : arguments)
        words << argument.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const QByteArray log = folder_.filePath("server.log").toLocal8Bit();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        pid_ = 0;
    return error == 0;
}

bool DavServer::HasExited()
{
    if (pid_ <= 0 || ::waitpid(pid_, nullptr, WNOHANG) == 0)
        return pid_ <= 0;
    pid_ = 0;
    return true;
}

void DavServer::Start(const QString& program, const QStringList& arguments)
{
    // Another test may take the free port first.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (TryStart(program, arguments))
            return;
    }
    QFile log(folder_.filePath("server.log"));
    Fail(program + " does not start: " + (log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray()));
}

bool DavServer::TryStart(const QString& program, QStringList arguments)
{
    Stop();
    port_ = FreePort();
    if (!Spawn(program, arguments.replaceInStrings("{port}", QString::number(port_))))
        return false;

    for (const QDeadlineTimer deadline(kTimeoutMs); !deadline.hasExpired();) {
        if (HasExited())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        if (socket.waitForConnected() && ListensOn(pid_, port_))
            return true;
    }
    return false;
}

QString DavServer::Url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(port_) + path;
}

QString DavServer::Get(const QString& path) const
{
    return Send("GET", path);
}

void DavServer::Put(const QString& path, const QString& text) const
{
    Send("PUT", path, text, {{"Content-Type", path.endsWith(".vcf") ? "text/vcard" : "text/calendar"}});
}

void DavServer::Delete(const QString& path) const
{
    Send("DELETE", path);
}

QStringList DavServer::List(const QString& collectionPath) const
{
    const QString answer =
        Send("PROPFIND", collectionPath, R"(<propfind xmlns="DAV:"><prop><getetag/></prop></propfind>)",
             {{"Depth", "1"}, {"Content-Type", "text/xml"}});
    QStringList paths;
    for (const auto& match : QRegularExpression("href>([^<]*[^/<])</").globalMatch(answer))
        paths += match.captured(1);
    return paths;
}

HttpResponse DavServer::Forward(const HttpRequest& request) const
{
    // With HTTP/1.0 the answer is not chunked and ends with the connection.
    QString head = request.Method + u' ' + request.Target + " HTTP/1.0\r\n";
    for (const auto& [name, value] : request.Headers) {
        if (!IsAboutConnection(name))
            head += name + ": " + value + "\r\n";
    }
    head += "Content-Length: " + QString::number(request.Body.size()) + "\r\n\r\n";

    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port_);
    socket.write(head.toUtf8() + request.Body);
    QByteArray bytes;
    while (socket.waitForReadyRead(kTimeoutMs))
        bytes += socket.readAll();
    return ReadResponse(bytes);
}

QString DavServer::Send(const QString& method, const QString& path, const QString& body, HttpHeaders headers) const
{
    headers.Add("Authorization", "Basic " + (QByteArray(kUser) + ':' + kPassword).toBase64());
    const HttpResponse response = Forward({method, path, headers, body.toUtf8()});
    if (response.Status / 100 != 2)
        Fail(QString("%1 %2: %3 %4").arg(method, path, QString::number(response.Status), response.Body));
    return QString::fromUtf8(response.Body);
}

Radicale::Radicale() : DavServer(kRadicaleHome + QString("Home/"))
{
    Write(folder_.filePath("users"), QByteArray(kUser) + ':' + kPassword);
    Write(folder_.filePath("config"), QString("[auth]\ntype = htpasswd\nhtpasswd_filename = %1/users\n"
                                              "htpasswd_encryption = plain\ndelay = 0\n"
                                              "[rights]\ntype = from_file\nfile = %1/rights\n"
                                              "[storage]\nfilesystem_folder = %1\n")
                                          .arg(folder_.path())
                                          .toUtf8());
    SetReadOnly({}, false);
    MakeCalendar("Home");
    Start("radicale", {"--config", folder_.filePath("config"), "--server-hosts", "127.0.0.1:{port}"});
}

QString Radicale::MakeCalendar(const QString& name, const QString& component) const
{
    return MakeCollection(name, "VCALENDAR", component);
}

QString Radicale::MakeAddressbook(const QString& name) const
{
    return MakeCollection(name, "VADDRESSBOOK", {});
}

QString Radicale::MakeCollection(const QString& name, const QString& tag, const QString& component) const
{
    QJsonObject properties{{"tag", tag}, {"D:displayname", name}};
    if (!component.isEmpty())
        properties["C:supported-calendar-component-set"] = component;
    const QString path = kRadicaleHome + QUrl::toPercentEncoding(name) + u'/';
    WriteFile(path + ".Radicale.props", QJsonDocument(properties).toJson());
    return path;
}

void Radicale::WriteFile(const QString& path, const QString& text) const
{
    Write(folder_.filePath("collection-root") + QUrl::fromPercentEncoding(path.toUtf8()), text.toUtf8());
}

// The server reads the file at every request. Without a collection it grants what it does by default: the user's own
// collections, and nobody else's.
void Radicale::SetReadOnly(const QString& collectionPath, bool readOnly) const
{
    QString rules;
    if (readOnly) {
        const QString path = QUrl::fromPercentEncoding(collectionPath.toUtf8()).remove(QRegularExpression("^/|/$"));
        rules +=
            "[read-only]\nuser: .+\ncollection: " + QRegularExpression::escape(path) + "(/[^/]+)?\npermissions: Rr\n";
    }
    rules += "[root]\nuser: .+\ncollection:\npermissions: R\n"
             "[principal]\nuser: .+\ncollection: {user}\npermissions: RW\n"
             "[collections]\nuser: .+\ncollection: {user}/[^/]+(/[^/]+)?\npermissions: rw\n";
    Write(folder_.filePath("rights"), rules.toUtf8());
}

Xandikos::Xandikos(const QString& userAddress) : DavServer("/user/calendars/calendar/")
{
    // It takes the address from the environment.
    const QStringList address =
        userAddress.isEmpty() ? QStringList{"-u", "EMAIL"} : QStringList{"EMAIL=" + userAddress};
    Start("env", address + QStringList{"xandikos", "--defaults", "-d", folder_.filePath("data"), "-l", "127.0.0.1",
                                       "-p", "{port}"});
}

QString EventResource(const QString& uid, const QString& lines)
{
    QString text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Example//Other device//EN\nBEGIN:VEVENT\nUID:" + uid +
                   "\nDTSTAMP:20240101T000000Z\n" + lines.trimmed() + "\nEND:VEVENT\nEND:VCALENDAR\n";
    return text.remove(u'\r').replace(u'\n', "\r\n");
}

} // namespace Brevant
