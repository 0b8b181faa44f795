#include "ui/accounts/AccountTypeVM.h"

#include "common/text/Localizer.h"

namespace Brevant {

QString AccountTypeVM::Title() const
{
    return Localizer::GetString("ProviderTitle" + EnumName(AccountType));
}

QString AccountTypeVM::Description() const
{
    return Localizer::GetString("ProviderDescription" + EnumName(AccountType));
}

} // namespace Brevant
