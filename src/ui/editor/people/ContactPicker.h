#pragma once

#include "model/items/MeetingPerson.h"
#include "ui/editor/fields/SuggestionList.h"
#include "ui/kit/screens/Screen.h"

#include <QUuid>

namespace Brevant {

/// Lets the user tick several of the synchronised contacts that have an e-mail address.
class ContactPicker : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Brevant::SuggestionList* contacts READ Contacts CONSTANT)
    Q_PROPERTY(QStringList tickedAddresses READ TickedAddresses NOTIFY TicksChanged)

public:
    explicit ContactPicker(QUuid preferredCalendarID);

    SuggestionList* Contacts() { return &contacts_; }
    QStringList TickedAddresses() const;
    /// Nobody, unless the dialog was accepted.
    std::vector<MeetingPerson> Picked() const { return isAccepted_ ? ticked_ : std::vector<MeetingPerson>(); }

    /// Ticks stay when the list changes.
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void toggle(int index);
    Q_INVOKABLE void accept();

Q_SIGNALS:
    void TicksChanged();

private:
    const QUuid preferredCalendarID_;
    SuggestionList contacts_;
    std::vector<MeetingPerson> ticked_;
    bool isAccepted_ = false;
};

} // namespace Brevant
