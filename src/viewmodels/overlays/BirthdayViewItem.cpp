#include "viewmodels/overlays/BirthdayViewItem.h"

#include "common/colors/Category.h"
#include "common/time/DateTimeExtensions.h"
#include "common/web/WebBrowser.h"
#include "model/accounts/ICalendarAccount.h"
#include "platform/DeploymentSettings.h"

namespace Brevant {
namespace {

QString AddressBookOf(AccountType type)
{
    switch (type) {
    case AccountType::iCloud:
    case AccountType::iCloudDevice: return DeploymentSettings::Get("Contacts/ICloudUrl");
    case AccountType::Microsoft:
    case AccountType::MicrosoftGraph: return DeploymentSettings::Get("Contacts/OutlookUrl");
    default: return {};
    }
}

} // namespace

BirthdayViewItem BirthdayViewItem::From(const Birthday& birthday, const ICalendarAccount* account)
{
    BirthdayViewItem item{
        .Name = birthday.Contact.DisplayName,
        .Date = ToApplicationLongDateWithDay(birthday.StartDateTime),
        .Background = Category::GetColor(Category::BirthdayCategoryID),
        .OpenInBrowserUrl = birthday.Contact.OpenInBrowserUrl,
    };
    if (birthday.NewAge)
        item.Name += QString(" (%1)").arg(*birthday.NewAge);
    if (account) {
        item.AccountType = static_cast<int>(account->AccountType());
        item.AccountEMail = account->ProviderAccountEMail();
        if (item.OpenInBrowserUrl.isEmpty())
            item.OpenInBrowserUrl = AddressBookOf(account->AccountType());
    }
    if (!WebBrowser::IsWebAddress(item.OpenInBrowserUrl))
        item.OpenInBrowserUrl.clear();
    return item;
}

} // namespace Brevant
