#pragma once

#include "common/text/Localizer.h"
#include "support/application/ApplicationTest.h"

#include <QQuickItem>

namespace Brevant {

/// The editor as the user meets it, in the whole application.
struct EditorWindow : ApplicationTest
{
    void OpenNew()
    {
        window.Click("btnAdd");
        window.Click(Localizer::GetString("AddAppointment"));
        window.Item("appointmentEditor");
    }

    void Open(const QString& subject) { window.Await(Page().NavigateToCalendarItem(IdOf(subject))); }

    /// For combo boxes and for buttons that open a menu.
    void Choose(const QString& control, const QString& entry)
    {
        window.Click(control);
        window.Click(entry);
    }

    QString TextOf(const QString& name) { return window.Item(name).property("text").toString(); }
    QString Chosen(const QString& name) { return window.Item(name).property("displayText").toString(); }

    /// The one event at the service, once the editor has closed and its change has been sent.
    MemoryEvent Sent()
    {
        EXPECT_TRUE(window.Hides("appointmentEditor"));
        Synchronise();
        return service->Resources().at(0).Event;
    }
};

} // namespace Brevant
