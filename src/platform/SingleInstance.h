#pragma once

#include "platform/FileDescriptor.h"
#include "platform/NamedMutex.h"

#include <QStringList>
#include <functional>
#include <memory>

QT_FORWARD_DECLARE_CLASS(QLocalServer)

namespace Brevant {

/// Keeps the user to one running application: a second start hands its arguments to the first.
class SingleInstance
{
public:
    SingleInstance();
    ~SingleInstance();

    /// True when this process is now the one instance; false when the running one has taken the arguments. Waits for
    /// an instance that is just starting or ending, and throws `PlatformError` when it does not answer at all.
    bool ClaimOrForward(const QStringList& arguments);

    /// Calls the handler, from the event loop, with the arguments of each later start.
    void Listen(std::function<void(const QStringList&)> handler);
    /// Leaves later starts waiting until this process has ended.
    void StopListening();

private:
    QString SocketPath() const;
    bool Forward(const QStringList& arguments) const;

    NamedMutex mutex_;
    FileDescriptor folder_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace Brevant
