#include "DriveProfile.h"

#include "store/sqlite/Connection.h"
#include "support/base/Testing.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <csignal>

namespace Brevant {

DriveProfile::DriveProfile()
{
    EXPECT_TRUE(home_.isValid());
}

DriveProfile::Outcome DriveProfile::Run(const QStringList& arguments, const std::function<void(qint64)>& started,
                                        const std::function<void()>& limit, const QString& program) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLON_HOME", home_.path());
    environment.insert("TZ", "UTC");
    // Under the address sanitizer the tests unwind the whole stack at each allocation, for fuller reports of leaks. A
    // program that stores a large feed allocates so often that a sync took minutes that way, and its errors are still
    // caught with a shorter stack.
    if (const QString options = environment.value("ASAN_OPTIONS"); !options.isEmpty())
        environment.insert("ASAN_OPTIONS", options + ":fast_unwind_on_malloc=1");
    QProcess process;
    process.setProcessEnvironment(environment);
    if (limit)
        process.setChildProcessModifier(limit);
    process.start(ProgramPath(program), arguments);
    EXPECT_TRUE(process.waitForStarted());
    if (started)
        started(process.processId());
    EXPECT_TRUE(process.waitForFinished(120'000)) << arguments.join(' ').toStdString();
    return {process.exitCode(), process.exitStatus() == QProcess::CrashExit,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

QString DriveProfile::Drive(const QStringList& arguments) const
{
    const Outcome outcome = Run(arguments);
    EXPECT_FALSE(outcome.Crashed);
    EXPECT_EQ(outcome.ExitCode, 0) << arguments.join(' ').toStdString() << ": " << outcome.Errors.toStdString();
    return outcome.Output;
}

QString DriveProfile::Path(const QString& relative) const
{
    return relative.isEmpty() ? home_.path() : home_.filePath(relative);
}

int DriveProfile::StoredAppointments() const
{
    Connection database(Path("shared/TarnDatabase/Quillon.db"), false);
    return database.Scalar<int>("select count(*) from AppointmentItem");
}

std::vector<DriveProfile::Item> DriveProfile::Listed(const QString& month) const
{
    const QDate first = QDate::fromString(month + "01", "yyyy-MM-dd");
    return Listed(first, first.addMonths(1));
}

std::vector<DriveProfile::Item> DriveProfile::Listed(QDate from, QDate to) const
{
    std::vector<Item> items;
    const QStringList arguments{"list", from.toString("yyyy-MM-dd"), to.toString("yyyy-MM-dd")};
    for (const QString& line : Drive(arguments).split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonObject item = QJsonDocument::fromJson(line.toUtf8()).object();
        items.push_back({item["id"].toString(), item["start"].toString() + u' ' + item["subject"].toString()});
    }
    std::ranges::sort(items, {}, &Item::Line);
    return items;
}

QStringList DriveProfile::Shown(const QString& month) const
{
    QStringList lines;
    for (const Item& item : Listed(month))
        lines += item.Line;
    return lines;
}

QStringList DriveProfile::Shown(QDate from, QDate to) const
{
    QStringList lines;
    for (const Item& item : Listed(from, to))
        lines += item.Line;
    return lines;
}

bool KillWhen(qint64 pid, const std::function<bool()>& observed)
{
    // Until it has been waited for, an ended process stays as a zombie.
    const auto hasEnded = [path = QString("/proc/%1/stat").arg(pid)] {
        QFile stat(path);
        return !stat.open(QIODevice::ReadOnly) ||
               QString::fromLatin1(stat.readAll()).section(u')', -1).trimmed().startsWith(u'Z');
    };
    while (!observed()) {
        if (hasEnded())
            return false;
        // Only so as not to take a core from the process that is watched.
        QThread::usleep(500);
    }
    return ::kill(pid_t(pid), SIGKILL) == 0;
}

QString Differences(const QStringList& actual, const QStringList& expected)
{
    QStringList missing = expected;
    QStringList extra;
    for (const QString& line : actual) {
        if (!missing.removeOne(line))
            extra += line;
    }
    if (missing.isEmpty() && extra.isEmpty())
        return {};
    return "missing: " + missing.join(" | ") + "\nextra: " + extra.join(" | ");
}

QStringList SubjectsOn(const DavServer& server, const QString& collectionPath)
{
    QStringList subjects;
    for (const QString& path : server.List(collectionPath)) {
        const QString text = server.Get(path).remove(u'\r').remove("\n ");
        for (const QString& line : text.split(u'\n')) {
            if (line.startsWith("SUMMARY"))
                subjects += line.section(u':', 1);
        }
    }
    subjects.sort();
    return subjects;
}

void DriveProxy::Disturb(unsigned seed, double share)
{
    random_.seed(seed);
    share_ = share;
    disturbing_ = true;
}

HttpResponse DriveProxy::Handle(const HttpRequest& request)
{
    const int number = ++seen_;
    if (BeforeForward)
        BeforeForward(request);
    std::unique_lock lock(mutex_);
    if (const QString authorization = request.Header("Authorization"); !authorization.isEmpty())
        lastAuthorization_ = authorization;
    const qint64 victim = victim_;
    const bool kills = victim != 0 && killPoint_(number, request);
    const bool afterServer = afterServer_;
    if (kills)
        victim_ = 0;
    lock.unlock();
    if (kills && !afterServer) {
        ::kill(pid_t(victim), SIGKILL);
        killed_ = true;
        return HttpResponse::Drop();
    }

    enum { kPass, kDropBefore, kDropAfter, kFail } fate = kPass;
    if (disturbing_ && std::uniform_real_distribution<>()(random_) < share_)
        fate = decltype(fate)(std::uniform_int_distribution<>(kDropBefore, kFail)(random_));
    if (fate == kDropBefore)
        return HttpResponse::Drop();
    if (fate == kFail)
        return HttpResponse::Text("Try again later", 503);

    HttpResponse response = server_.Forward(request);
    if (kills) {
        // The server has done it; the sender never learns so.
        ::kill(pid_t(victim), SIGKILL);
        killed_ = true;
        return HttpResponse::Drop();
    }
    return fate == kDropAfter ? HttpResponse::Drop() : response;
}

} // namespace Brevant
