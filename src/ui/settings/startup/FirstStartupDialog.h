#pragma once

#include "ui/kit/screens/Screen.h"
#include "ui/settings/theming/ThemingVM.h"

namespace Brevant {

/// The welcome of the first start, with the standard themes to choose from.
class FirstStartupDialog : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown at the first start")
    Q_PROPERTY(Brevant::ThemingVM* themingVM READ GetThemingVM CONSTANT)

public:
    explicit FirstStartupDialog(Fennick::IMainPageHelper& mainPage);

    ThemingVM* GetThemingVM() { return &themingVM_; }

    /// Reports the theme chosen and closes.
    Q_INVOKABLE void next();

private:
    ThemingVM themingVM_;
};

} // namespace Brevant
