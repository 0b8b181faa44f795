#include "ui/kit/screens/MessageBox.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace Fennick {
namespace {

/// A box and the window that shows it.
struct Shown
{
    MessageBox* Box;
    QPointer<ScreenHost> Host;
};

/// What to do once the last box of a window is gone.
struct Waiting
{
    QPointer<ScreenHost> Host;
    std::function<void()> Then;
};

std::vector<Shown> boxes;
std::vector<Waiting> waiting;

bool Shows(const ScreenHost* host)
{
    return std::ranges::any_of(boxes, [host](const Shown& shown) { return shown.Host == host; });
}

} // namespace

MessageBox::MessageBox(QString content, QString title, QStringList buttons)
    : Screen(QmlFile("Fennick", "MessageBoxView")),
      content_(std::move(content)),
      title_(std::move(title)),
      buttons_(std::move(buttons))
{
    boxes.push_back({this, ScreenHost::Current()});
}

// The one who waited for the box has its answer by now, but goes on only once this returns.
MessageBox::~MessageBox()
{
    std::erase_if(boxes, [this](const Shown& shown) { return shown.Box == this; });
    std::erase_if(waiting, [](Waiting& wait) {
        if (wait.Host && Shows(wait.Host))
            return false;
        QMetaObject::invokeMethod(qApp, std::move(wait.Then), Qt::QueuedConnection);
        return true;
    });
}

bool MessageBox::DismissAll(ScreenHost& host, std::function<void()> then)
{
    if (!Shows(&host))
        return false;
    std::erase_if(waiting, [&host](const Waiting& wait) { return wait.Host == &host; });
    waiting.push_back({&host, std::move(then)});
    // A copy, since a box leaves the list as it is destroyed.
    std::vector<QPointer<MessageBox>> shown;
    for (const Shown& box : boxes) {
        if (box.Host == &host)
            shown.emplace_back(box.Box);
    }
    for (const QPointer<MessageBox>& box : shown) {
        if (box)
            box->close();
    }
    return true;
}

} // namespace Fennick
