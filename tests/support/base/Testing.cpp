#include "support/base/Testing.h"

#include "common/async/Worker.h"
#include "common/time/Clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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
