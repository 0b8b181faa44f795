#pragma once

#include "model/items/InviteData.h"

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <utility>
#include <vector>

namespace Brevant {

/// One card of the invitations overlay.
struct Invitation
{
    Q_GADGET
    Q_PROPERTY(QString subject MEMBER Subject CONSTANT)
    Q_PROPERTY(QString formattedDateTime MEMBER FormattedDateTime CONSTANT)
    Q_PROPERTY(QString location MEMBER Location CONSTANT)
    Q_PROPERTY(QString organizer MEMBER Organizer CONSTANT)
    Q_PROPERTY(QColor color MEMBER Color CONSTANT)
    Q_PROPERTY(bool isRecurring MEMBER IsRecurring CONSTANT)
    Q_PROPERTY(bool isDeclineEnabled MEMBER IsDeclineEnabled CONSTANT)
    Q_PROPERTY(int borderCornerRadius MEMBER BorderCornerRadius CONSTANT)

public:
    static Invitation From(const IInviteData& invite);

    Brevant::UniqueModelID UniqueModelID;
    DateTime StartDateTime;
    DateTime EndDateTime;
    QString Subject;
    QString FormattedDateTime;
    QString Location;
    QString Organizer;
    /// The web page on which it has to be answered; usually empty.
    QString Url;
    QColor Color;
    bool IsRecurring = false;
    bool IsDeclineEnabled = true;
    /// That of every item, which the user can square off.
    int BorderCornerRadius = 0;

    bool operator==(const Invitation&) const = default;
};

/// The two lists of the invitations overlay, as lists of `Invitation`.
class InvitationsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its manager")
    Q_PROPERTY(QVariantList newInvitations READ NewInvitations NOTIFY changed)
    Q_PROPERTY(QVariantList declinedInvitations READ DeclinedInvitations NOTIFY changed)
    Q_PROPERTY(QString headerTextNew READ HeaderTextNew NOTIFY changed)
    Q_PROPERTY(QString headerTextDeclined READ HeaderTextDeclined NOTIFY changed)
    Q_PROPERTY(bool isLoaded READ IsLoaded NOTIFY changed)

public:
    /// Announces nothing when both lists are as they were.
    void SetInvitations(const std::vector<IInviteData>& unanswered, const std::vector<IInviteData>& declined);

    const QVariantList& NewInvitations() const
    {
        OnRead();
        return new_;
    }
    const QVariantList& DeclinedInvitations() const
    {
        OnRead();
        return declined_;
    }
    QString HeaderTextNew() const;
    QString HeaderTextDeclined() const;
    /// Until it is, an empty list does not mean that there are no invitations.
    bool IsLoaded() const
    {
        OnRead();
        return loaded_;
    }

    /// Makes the next read ask for the lists again, as after a first fill that failed.
    void AskAgain() { dataNeeded_ = true; }

Q_SIGNALS:
    void aboutToChange();
    void changed();
    /// The lists were read after `AskAgain`.
    void dataNeeded() const;

private:
    void OnRead() const
    {
        if (std::exchange(dataNeeded_, false))
            Q_EMIT dataNeeded();
    }

    QVariantList new_;
    QVariantList declined_;
    bool loaded_ = false;
    mutable bool dataNeeded_ = false;
};

} // namespace Brevant
