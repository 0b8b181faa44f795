#pragma once

#include "model/accounts/IAccount.h"
#include "ui/accounts/AccountTypeVM.h"
#include "ui/accounts/AddAccountDialogBase.h"

namespace Brevant {

/// Step 4: the account is there, and the ways on.
class AccountAddedDialog : public Brevant::AddAccountDialogBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountDialogs shows it")
    Q_PROPERTY(Brevant::AccountTypeVM kind READ Kind CONSTANT)
    Q_PROPERTY(QString providerAccountEMail MEMBER providerAccountEMail_ CONSTANT)

public:
    explicit AccountAddedDialog(const IAccount& account);

    Q_INVOKABLE void addOtherAccount();
    Q_INVOKABLE void setUpColors();

Q_SIGNALS:
    void OtherAccountRequested();
    void ColorSettingsRequested();

private:
    AccountTypeVM Kind() const { return kind_; }

    AccountTypeVM kind_;
    QString providerAccountEMail_;
};

} // namespace Brevant
