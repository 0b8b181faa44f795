#pragma once

#include "model/accounts/AccountType.h"
#include "ui/accounts/AddAccountDialogBase.h"

#include <QVariantList>

namespace Brevant {

/// Step 1: the kinds of account that can be added.
class ChooseAccountTypeDialog : public Brevant::AddAccountDialogBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccountDialogs shows it")
    /// Of `AccountTypeVM`.
    Q_PROPERTY(QVariantList accounts MEMBER accounts_ CONSTANT)
    Q_PROPERTY(bool hasNoAccounts MEMBER hasNoAccounts_ CONSTANT)

public:
    ChooseAccountTypeDialog();

    Q_INVOKABLE void choose(int accountType);

Q_SIGNALS:
    void AccountTypeChosen(Brevant::AccountType type);

private:
    QCoro::Task<> ChooseAccountType(AccountType type);

    QVariantList accounts_;
    bool hasNoAccounts_;
    bool isChoosing_ = false;
};

} // namespace Brevant
