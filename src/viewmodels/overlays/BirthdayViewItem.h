#pragma once

#include "model/items/Birthday.h"

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace Brevant {

class ICalendarAccount;

/// What the birthday card shows.
struct BirthdayViewItem
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER Name CONSTANT)
    Q_PROPERTY(QString date MEMBER Date CONSTANT)
    Q_PROPERTY(QColor background MEMBER Background CONSTANT)
    Q_PROPERTY(int accountType MEMBER AccountType CONSTANT)
    Q_PROPERTY(QString accountEMail MEMBER AccountEMail CONSTANT)
    Q_PROPERTY(QString openInBrowserUrl MEMBER OpenInBrowserUrl CONSTANT)

public:
    /// `account` is the contact's, or null when that is not loaded.
    static BirthdayViewItem From(const Birthday& birthday, const ICalendarAccount* account);

    /// With the new age, where that is known: "Sam Lee (40)".
    QString Name;
    QString Date;
    QColor Background;
    /// The number of the `AccountType`; -1 without an account.
    int AccountType = -1;
    QString AccountEMail;
    /// The contact's page or else the service's address book; empty when neither is a web address.
    QString OpenInBrowserUrl;
};

} // namespace Brevant
