#pragma once

#include "ui/calendar/hosts/IViewNavigator.h"
#include "viewmodels/overlays/InvitationsViewModelManager.h"

namespace Brevant {

class BrevantApplication;

/// The commands of the invitations overlay.
class InvitationsView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The view switcher makes it")
    Q_PROPERTY(Brevant::InvitationsViewModel* lists READ Lists CONSTANT)

public:
    InvitationsView(BrevantApplication& application, IViewNavigator& navigator);

    InvitationsViewModel* Lists() { return &manager_.ViewModel(); }

    Q_INVOKABLE void open(const Brevant::Invitation& invitation);
    Q_INVOKABLE void accept(const Brevant::Invitation& invitation) { Answer(invitation, RsvpType::Accept); }
    Q_INVOKABLE void acceptTentatively(const Brevant::Invitation& invitation)
    {
        Answer(invitation, RsvpType::Tentative);
    }
    Q_INVOKABLE void decline(const Brevant::Invitation& invitation) { Answer(invitation, RsvpType::Decline); }
    Q_INVOKABLE void goToDate(const Brevant::Invitation& invitation);

Q_SIGNALS:
    void closeRequested();
    void DateRequested(Brevant::DateTime date, Brevant::TimeSpan duration);

private:
    void Answer(const Invitation& invitation, RsvpType answer);
    QCoro::Task<> SetStatus(Invitation invitation, RsvpType answer);

    BrevantApplication& application_;
    IViewNavigator& navigator_;
    InvitationsViewModelManager manager_;
};

} // namespace Brevant
