#pragma once

#include "ui/kit/screens/Screen.h"
#include "ui/settings/theming/ThemingVM.h"

namespace Brevant {

/// The colours, text colours and background picture of the application, and the standard themes that set them all.
class ThemingDialog : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ThemingDialog::Show opens it")
    Q_PROPERTY(Brevant::ThemingVM* themingVM READ GetThemingVM CONSTANT)

public:
    explicit ThemingDialog(Fennick::IMainPageHelper& mainPage);

    /// Opens the dialog; it looks after itself.
    static void Show(Fennick::IMainPageHelper& mainPage);

    ThemingVM* GetThemingVM() { return &themingVM_; }

private:
    ThemingVM themingVM_;
};

} // namespace Brevant
