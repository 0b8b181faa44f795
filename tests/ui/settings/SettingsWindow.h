#pragma once

#include "common/async/Worker.h"
#include "common/settings/ApplicationSettings.h"
#include "support/application/ApplicationTest.h"
#include "ui/settings/SettingsSideBarManager.h"

namespace Brevant {

/// The application with an account, and the ways through its side bars.
struct SettingsWindow : ApplicationTest
{
    SettingsSideBarManager& SideBars() { return Page().GetDestinations().Settings(); }

    /// Picks an entry of a list and waits for what follows.
    void Choose(const QString& list, const QString& entry)
    {
        window.Click(list);
        window.Click(entry);
        Settle();
    }

    void Toggle(const QString& name)
    {
        window.Click(name);
        Settle();
    }

    void Settle()
    {
        EXPECT_TRUE(WaitForWorkers());
        window.Settle();
        EXPECT_TRUE(WaitForWorkers());
        window.Settle();
    }

    QString Shown(const QString& list) { return window.Item(list).property("displayText").toString(); }
    bool IsOn(const QString& toggle) { return window.Item(toggle).property("checked").toBool(); }

    /// The side bar that holds the item.
    QRectF SideBarAround(const QString& name)
    {
        const QQuickItem* item = &window.Item(name);
        while (!item->inherits("QQuickPopupItem"))
            item = item->parentItem();
        return {item->position(), item->size()};
    }

    ApplicationSettings& settings = ApplicationSettings::Instance();
};

} // namespace Brevant
