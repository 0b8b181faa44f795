#pragma once

#include "model/accounts/AccountType.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace Brevant {

/// A kind of account as the user knows it.
class AccountTypeVM
{
    Q_GADGET
    QML_VALUE_TYPE(accountTypeVM)
    Q_PROPERTY(int accountType READ Number CONSTANT)
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString description READ Description CONSTANT)

public:
    int Number() const { return static_cast<int>(AccountType); }
    QString Title() const;
    QString Description() const;

    Brevant::AccountType AccountType = AccountType::CalDAV;
};

} // namespace Brevant
