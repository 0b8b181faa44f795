#include "platform/NamedMutex.h"

#include "platform/Folders.h"
#include "platform/PlatformError.h"

#include <fcntl.h>
#include <sys/file.h>

#include <QDeadlineTimer>
#include <QFile>
#include <cerrno>
#include <thread>
#include <tuple>

namespace Brevant {
namespace {

/// `flock` has neither a time-out nor a way to be woken, so a waiter tries again at this pace.
constexpr std::chrono::milliseconds kRetryInterval(20);

int OpenLockFile(QString name)
{
    // Beside the data it guards: the runtime folder differs between two log-ins that share that data.
    const QString path = Folders::Local() + '/' + name.replace('\\', '_').replace('/', '_') + ".lock";
    const int descriptor = ::open(QFile::encodeName(path), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw PlatformError::FromErrno("open " + path);
    return descriptor;
}

/// The file is one byte long while the mutex is held, which shows when a holder has died. The mark is
/// only for diagnosis: failing to make it must not fail the lock.
void MarkHeld(const FileDescriptor& file, bool held)
{
    std::ignore = ::ftruncate(file.Get(), held ? 1 : 0);
}

} // namespace

NamedMutex::NamedMutex(const QString& name) : file_(OpenLockFile(name)) {}

NamedMutex::~NamedMutex()
{
    Release();
}

NamedMutex::WaitResult NamedMutex::Wait(std::optional<std::chrono::milliseconds> timeout, std::stop_token stop)
{
    const auto deadline = timeout ? QDeadlineTimer(*timeout) : QDeadlineTimer(QDeadlineTimer::Forever);
    while (::flock(file_.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            throw PlatformError::FromErrno("take a lock");
        if (stop.stop_requested())
            return WaitResult::Stopped;
        if (deadline.hasExpired())
            return WaitResult::TimedOut;
        std::this_thread::sleep_for(kRetryInterval);
    }
    held_ = true;
    const bool abandoned = ::lseek(file_.Get(), 0, SEEK_END) > 0;
    MarkHeld(file_, true);
    return abandoned ? WaitResult::Abandoned : WaitResult::Acquired;
}

void NamedMutex::Release()
{
    if (!std::exchange(held_, false))
        return;
    MarkHeld(file_, false);
    ::flock(file_.Get(), LOCK_UN);
}

} // namespace Brevant
