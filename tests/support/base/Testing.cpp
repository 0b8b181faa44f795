#include "support/base/Testing.h"

#include "common/async/Worker.h"
#include "common/time/Clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QThread>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}
QT_END_NAMESPACE

namespace Brevant {

void PrintTo(DateTime value, std::ostream* out)
{
    *out << value.ToIso().toStdString();
}

void PrintTo(TimeSpan value, std::ostream* out)
{
    *out << value.TotalMinutes() << " min";
}

DateTime At(const char* text)
{
    const DateTime value = DateTime::TryParseIso(QString(text)).value();
    return value.Kind() == DateTimeKind::Unspecified ? value.WithKind(DateTimeKind::Local) : value;
}

QString SourcePath(const QString& relativePath)
{
    return QUILLON_SOURCE_DIR "/" + relativePath;
}

QString ProgramPath(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QStringList SecretsIn(const QByteArray& text, const QStringList& secrets, const QString& where)
{
    QStringList found;
    for (const QString& secret : secrets) {
        const QByteArray utf8 = secret.toUtf8();
        const QByteArray utf16(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2);
        for (const QByteArray& form :
             {utf8, utf16, utf8.toBase64(QByteArray::OmitTrailingEquals), utf8.toPercentEncoding()}) {
            if (text.contains(form)) {
                found += where + ": " + secret;
                break;
            }
        }
    }
    return found;
}

QStringList SecretsInFiles(const QString& folder, const QStringList& secrets)
{
    QStringList found;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            found += SecretsIn(file.readAll(), secrets, file.fileName());
    }
    return found;
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
    return true;
}

ScopedClock::ScopedClock(const char* zoneId, const char* localNow)
{
    Clock::OverrideZone(Zone::Find(zoneId));
    if (localNow)
        Set(At(localNow));
}

ScopedClock::~ScopedClock()
{
    Clock::OverrideNow(std::nullopt);
    Clock::OverrideZone(nullptr);
}

void ScopedClock::Set(DateTime now)
{
    Clock::OverrideNow(now);
}

void ScopedClock::Advance(TimeSpan span)
{
    Clock::OverrideNow(Clock::UtcNow() + span);
}

} // namespace Brevant

namespace Brevant {

void FinishPendingWork()
{
    // What is heard of may start more, and a deletion may be posted in turn.
    for (int round = 0; round < 3; ++round) {
        WaitForWorkers();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace Brevant
