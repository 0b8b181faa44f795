#pragma once

#include "ui/settings/SettingsDialogs.h"
#include "ui/settings/sidebars/SettingsSideBar.h"

namespace Brevant {

class BrevantApplication;

/// How much history is kept, and how often each kind of account is synchronised in the background.
class SyncOptionsSettingsSideBar : public Brevant::SettingsSideBar
{
    Q_OBJECT

public:
    SyncOptionsSettingsSideBar(BrevantApplication& application, const SettingsDialogs& dialogs);
};

} // namespace Brevant
