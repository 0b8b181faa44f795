#pragma once

#include "common/settings/ApplicationSettings.h"
#include "common/text/Localizer.h"
#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

/// Whether plain HTTP is refused and certificates are checked. The next request of any account follows a change.
class SecurityOptionsSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT

public:
    SecurityOptionsSettingsSideBar() : SettingsSideBar("SecurityOptions")
    {
        auto& settings = ApplicationSettings::Instance();
        AddRow(SettingRow::Switch("tglHttpsOnly", Localizer::GetString("tglHttpsOnly\\Header"), settings.HttpsOnly));
        AddRow(SettingRow::Switch("tglValidateCertificates", Localizer::GetString("tglValidateCertificates\\Header"),
                                  settings.ValidateCertificates));
    }
};

} // namespace Brevant
