#include "ui/kit/application/ApplicationExceptionHandling.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/errors/GlobalExceptionHandler.h"
#include "common/text/Localizer.h"
#include "ui/kit/screens/QuillonMessageDialog.h"
#include "ui/kit/screens/ScreenHost.h"

#include <optional>

namespace Fennick {

using Brevant::GlobalExceptionHandler;

ApplicationExceptionHandling::ApplicationExceptionHandling(std::function<void()> endApplication)
    : endApplication_(std::move(endApplication)),
      subscription_(
          Brevant::SubscribeOnGui(GlobalExceptionHandler::UnexpectedErrorMessageAvailable, this,
                                  [this](const QString& message) { Brevant::StartDetached(ShowAndEnd(message)); }))
{
    GlobalExceptionHandler::InstallUnhandledExceptionHandler();
}

QCoro::Task<> ApplicationExceptionHandling::ShowAndEnd(QString message)
{
    // Every box would say the same, and closing the first one ends the application.
    if (std::exchange(showing_, true))
        co_return;

    const QString text = message + ' ' + Brevant::Localizer::GetString("RestartApplicationHint");
    const auto end = endApplication_;
    std::optional<ScreenHost> ownWindow;
    try {
        if (!ScreenHost::Current())
            ownWindow.emplace();
        co_await QuillonMessageDialog::ShowErrorDialog(text);
    } catch (...) {
        qCritical("%s", qUtf8Printable(text));
    }
    end();
}

} // namespace Fennick
