#include "ui/kit/screens/MessageBox.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace Fennick {
namespace {

std::vector<MessageBox*> boxes;
std::function<void()> afterLastBox;

} // namespace

MessageBox::MessageBox(QString content, QString title, QStringList buttons)
    : Screen(QmlFile("Fennick", "MessageBoxView")),
      content_(std::move(content)),
      title_(std::move(title)),
      buttons_(std::move(buttons))
{
    boxes.push_back(this);
}

// The one who waited for the box has its answer by now, but goes on only once this returns.
MessageBox::~MessageBox()
{
    std::erase(boxes, this);
    if (boxes.empty() && afterLastBox)
        QMetaObject::invokeMethod(qApp, std::exchange(afterLastBox, {}), Qt::QueuedConnection);
}

bool MessageBox::DismissAll(std::function<void()> then)
{
    if (boxes.empty())
        return false;
    afterLastBox = std::move(then);
    // A copy, since a box leaves the list as it is destroyed.
    for (const QPointer<MessageBox>& box : std::vector<QPointer<MessageBox>>(boxes.begin(), boxes.end())) {
        if (box)
            box->close();
    }
    return true;
}

} // namespace Fennick
