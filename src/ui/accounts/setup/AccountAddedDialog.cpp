#include "ui/accounts/setup/AccountAddedDialog.h"

namespace Brevant {

AccountAddedDialog::AccountAddedDialog(const IAccount& account)
    : AddAccountDialogBase("AccountAddedView", Step::Done, AnalyticsViewName::AccountAddedDialog),
      kind_{account.AccountType()},
      providerAccountEMail_(account.ProviderAccountEMail())
{
}

void AccountAddedDialog::addOtherAccount()
{
    MakeWay();
    Q_EMIT OtherAccountRequested();
}

void AccountAddedDialog::setUpColors()
{
    MakeWay();
    Q_EMIT ColorSettingsRequested();
}

} // namespace Brevant
