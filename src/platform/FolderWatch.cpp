#include "platform/FolderWatch.h"

#include "platform/PlatformError.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>

#include <QFile>
#include <array>

namespace Brevant {

FolderWatch::FolderWatch(const QString& folder, std::function<void()> changed)
    : events_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)), wake_(::eventfd(0, EFD_CLOEXEC))
{
    if (!events_.IsOpen() || !wake_.IsOpen() ||
        ::inotify_add_watch(events_.Get(), QFile::encodeName(folder), IN_CLOSE_WRITE | IN_MOVE | IN_DELETE) < 0)
        throw PlatformError::FromErrno("watch " + folder);
    thread_ = std::jthread([this, changed = std::move(changed)](std::stop_token stop) { Run(stop, changed); });
}

void FolderWatch::Run(std::stop_token stop, const std::function<void()>& changed) const
{
    const std::stop_callback wake(stop, [this] { ::eventfd_write(wake_.Get(), 1); });
    std::array<pollfd, 2> sources{{{events_.Get(), POLLIN}, {wake_.Get(), POLLIN}}};
    std::array<char, 4096> ignored;
    while (!stop.stop_requested()) {
        ::poll(sources.data(), sources.size(), -1);
        if (::read(events_.Get(), ignored.data(), ignored.size()) > 0)
            changed();
    }
}

} // namespace Brevant
