#include "ui/settings/sidebars/menus/AboutSettingsSideBar.h"

#include "common/locks/ReEntryLocker.h"
#include "common/settings/ApplicationSettings.h"
#include "common/system/SystemInformation.h"
#include "common/web/QuillonUrl.h"
#include "common/web/WebBrowser.h"
#include "ui/settings/startup/ContactDialog.h"

namespace Brevant {

AboutSettingsSideBar::AboutSettingsSideBar(std::function<void()> contactUs)
    : SettingsSideBar("dlgAbout\\HeaderText", "AboutSettingsView"),
      contactUs_(std::move(contactUs)),
      applicationVersion_(ApplicationVersion::GetApplicationVersion()),
      applicationID_(ApplicationSettings::Instance().ApplicationID()),
      osVersion_(OSVersion::GetOsVersion()),
      websiteUrl_(QuillonUrl::Website()),
      privacyPolicyUrl_(QuillonUrl::PrivacyPolicy()),
      updateAppUrl_(QuillonUrl::UpdateAppUrl())
{
}

void AboutSettingsSideBar::contactUs()
{
    if (contactUs_)
        ReEntryLocker::ExecuteWithExceptionHandling(contactUs_, "btnContactUs_Click");
}

bool AboutSettingsSideBar::CanContactUs() const
{
    // The dialog would only say that there is no way to reach support.
    return contactUs_ && ContactDialog::HasSomethingToOffer();
}

void AboutSettingsSideBar::openWebsite()
{
    Open(websiteUrl_, "btnWebsite_Click");
}

void AboutSettingsSideBar::openPrivacyPolicy()
{
    Open(privacyPolicyUrl_, "btnPrivacyPolicy_Click");
}

void AboutSettingsSideBar::checkForUpdates()
{
    Open(updateAppUrl_, "btnCheckForUpdates_Click");
}

void AboutSettingsSideBar::Open(const QString& url, const QString& action)
{
    ReEntryLocker::ExecuteWithExceptionHandling([&] { WebBrowser::OpenUrl(url); }, action);
}

} // namespace Brevant
