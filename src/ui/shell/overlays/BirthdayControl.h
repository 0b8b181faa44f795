#pragma once

#include "common/web/WebBrowser.h"
#include "ui/kit/screens/Screen.h"
#include "viewmodels/overlays/BirthdayViewItem.h"

namespace Brevant {

/// The card that a birthday opens in, since there is nothing about it to edit.
class BirthdayControl : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main page shows it")
    Q_PROPERTY(Brevant::BirthdayViewItem birthday READ Item CONSTANT)

public:
    explicit BirthdayControl(BirthdayViewItem birthday)
        : Screen(Fennick::QmlFile("Quillon.Shell", "BirthdayPanel")), birthday_(std::move(birthday))
    {
    }

    BirthdayViewItem Item() const { return birthday_; }

    Q_INVOKABLE void openInBrowser() const { WebBrowser::OpenWebAddress(birthday_.OpenInBrowserUrl); }

private:
    BirthdayViewItem birthday_;
};

} // namespace Brevant
