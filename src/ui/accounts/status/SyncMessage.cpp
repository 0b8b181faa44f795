#include "ui/accounts/status/SyncMessage.h"

namespace Brevant {

SyncMessage::SyncMessage(QString text, QString actionText)
    : Screen(Fennick::QmlFile("Quillon.Accounts", "SyncMessageView")),
      text_(std::move(text)),
      actionText_(std::move(actionText))
{
}

void SyncMessage::chooseAction()
{
    if (!IsOpen())
        return;
    close();
    Q_EMIT ActionChosen();
}

} // namespace Brevant
