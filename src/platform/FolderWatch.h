#pragma once

#include "platform/FileDescriptor.h"

#include <QString>
#include <functional>
#include <thread>

namespace Brevant {

/// Calls back, on a thread of its own, whenever a file of a folder has been written, moved or
/// removed. Needs no event loop. No call is running or made once the destructor has returned.
class FolderWatch
{
public:
    FolderWatch(const QString& folder, std::function<void()> changed);

private:
    void Run(std::stop_token stop, const std::function<void()>& changed) const;

    FileDescriptor events_;
    FileDescriptor wake_;
    std::jthread thread_;
};

} // namespace Brevant
