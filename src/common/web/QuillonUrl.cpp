#include "common/web/QuillonUrl.h"

#include "platform/DeploymentSettings.h"

namespace Brevant {
namespace {

using DeploymentSettings::Get;
using DeploymentSettings::GetUrl;

QString FaqPage(const QString& path)
{
    return GetUrl("Maker/Website", "/support/faq" + path);
}

} // namespace

QString QuillonUrl::Website()
{
    return Get("Maker/Website");
}

QString QuillonUrl::Uservoice()
{
    return GetUrl("Maker/SupportSite", "/s5-quillon-windows/ideas");
}

QString QuillonUrl::PrivacyPolicy()
{
    return GetUrl("Maker/Website", "/quillon/privacy-policy");
}

QString QuillonUrl::Faq()
{
    return FaqPage("");
}

QString QuillonUrl::FaqConfiguringExchange()
{
    return FaqConfiguring("Exchange");
}

QString QuillonUrl::FaqMultipleGoogleAccounts()
{
    return FaqPage("/multiple_google_accounts");
}

QString QuillonUrl::FaqFacebookBirthdays()
{
    return FaqPage("/facebook_birthdays");
}

QString QuillonUrl::FaqConfiguring(const QString& accountTypeName)
{
    return FaqPage("/configuring_" + accountTypeName.toLower());
}

QString QuillonUrl::FaqUpgradeMicrosoftApi()
{
    return FaqPage("/upgrade-microsoft-calendar-on-windows");
}

QString QuillonUrl::SetLockscreen()
{
    return Get("Desktop/LockScreenUrl");
}

QString QuillonUrl::ReviewAppUrl()
{
    return Get("Store/ReviewUrl");
}

QString QuillonUrl::UpdateAppUrl()
{
    return Get("Store/UpdateUrl");
}

QString QuillonUrl::InfoEMail()
{
    return Get("Maker/InfoEMail");
}

QString QuillonUrl::SupportEMail()
{
    return Get("Maker/SupportEMail");
}

QString QuillonUrl::TranslationEMail()
{
    return Get("Maker/TranslationEMail");
}

QString OAuthProtocol::QuillonScheme()
{
    return Get("OAuth/QuillonScheme");
}

} // namespace Brevant
