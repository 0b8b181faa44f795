#pragma once

#include <unistd.h>

namespace Brevant {

/// Owns a POSIX file descriptor; a negative one stands for a failed open.
class FileDescriptor
{
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor()
    {
        if (IsOpen())
            ::close(descriptor_);
    }

    bool IsOpen() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace Brevant
