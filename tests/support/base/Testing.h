#pragma once

#include "common/time/DateTime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE

namespace Brevant {

void PrintTo(DateTime value, std::ostream* out);
void PrintTo(TimeSpan value, std::ostream* out);

/// "2024-03-05" or "2024-03-05 09:30[:15]" as a local time; with a final "Z" as UTC.
DateTime At(const char* text);

/// A file of the repository, and a program built beside the tests.
QString SourcePath(const QString& relativePath);
QString ProgramPath(const QString& name);

/// Where a secret appears in a text or in the files below a folder, as UTF-8, UTF-16, Base64 or percent-encoded:
/// lines of "where: secret". A secret may be a user and password joined by a colon, as HTTP Basic sends them.
QStringList SecretsIn(const QByteArray& text, const QStringList& secrets, const QString& where);
QStringList SecretsInFiles(const QString& folder, const QStringList& secrets);

/// Runs the event loop until the condition holds; false when it still does not after the time-out.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 20'000);
/// Lets the work on pool threads finish and the GUI thread hear of it, so that no coroutine is left waiting for an
/// answer that never comes. Windows tests do this after each test: a frame left waiting would outlive it.
void FinishPendingWork();

/// Moves the device to an IANA zone, and stops the clock at a local time there if one is given, while it lives.
class ScopedClock
{
public:
    explicit ScopedClock(const char* zoneId, const char* localNow = nullptr);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

    void Set(DateTime now);
    void Advance(TimeSpan span);
};

} // namespace Brevant
