#include "ui/accounts/choose/ChooseAccountTypeDialog.h"

#include "common/async/Detached.h"
#include "common/async/Worker.h"
#include "common/http/NetworkConnection.h"
#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "control/AccountFactory.h"
#include "control/BrevantApplication.h"
#include "ui/accounts/AccountTypeVM.h"
#include "ui/kit/screens/QuillonMessageDialog.h"

namespace Brevant {

ChooseAccountTypeDialog::ChooseAccountTypeDialog()
    : AddAccountDialogBase("ChooseAccountTypeView", Step::Choose, AnalyticsViewName::AccountChooseDialog),
      hasNoAccounts_(BrevantApplication::Instance().GetModel().Accounts().empty())
{
    for (const AccountType type : AccountFactory::GetOfferedAccountTypes())
        accounts_ += QVariant::fromValue(AccountTypeVM{type});
}

void ChooseAccountTypeDialog::choose(int accountType)
{
    if (!isChoosing_)
        StartDetached(ChooseAccountType(static_cast<AccountType>(accountType)));
}

QCoro::Task<> ChooseAccountTypeDialog::ChooseAccountType(AccountType type)
{
    isChoosing_ = true;
    auto check = OnWorker(this, NetworkConnection::IsInternetAvailable);
    const bool isOnline = co_await check;
    isChoosing_ = false;

    if (!IsOpen())
        co_return;
    if (!isOnline) {
        StartDetached(
            Fennick::QuillonMessageDialog::ShowOKDialog(Localizer::GetString("AddAccountImpossibleNoInternet")));
    } else if (type == AccountType::Facebook && !ApplicationSettings::Instance().DebugIsOn()) {
        StartDetached(Fennick::QuillonMessageDialog::ShowOKDialog(Localizer::GetString("FacebookDisabled")));
    } else {
        MakeWay();
        Q_EMIT AccountTypeChosen(type);
    }
}

} // namespace Brevant
