#pragma once

#include "model/items/Appointment.h"
#include "ui/editor/IEditorPrompts.h"

#include <QObject>
#include <QQmlEngine>

namespace Brevant {

/// What the editor hands to other programs: places, links and files. None of it changes the appointment, and whatever
/// cannot be opened or written is said so.
class SideActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit SideActions(IEditorPrompts& prompts) : prompts_(prompts) {}

    /// Such a location is opened as it is; any other is a place on the map.
    Q_INVOKABLE bool isWebAddress(const QString& location) const;
    /// For addresses that came with an appointment: opens http and https only.
    Q_INVOKABLE bool openWebAddress(const QString& address);
    Q_INVOKABLE void copyText(const QString& text);

    Q_INVOKABLE void route(const QString& location);
    Q_INVOKABLE void navigate(const QString& location);
    Q_INVOKABLE void locate(const QString& location);

    /// Offers to mail or save the appointment as an iCalendar file.
    QCoro::Task<> Share(IAppointment appointment);
    /// Drafts a mail to support with the stored records of the appointment and its calendar.
    QCoro::Task<> MailDebugData(IAppointment appointment);

private:
    QCoro::Task<> Navigate(QString location);
    QCoro::Task<> SaveFile(QString fileName, QByteArray data);
    void Open(const QString& address);

    IEditorPrompts& prompts_;
};

} // namespace Brevant
