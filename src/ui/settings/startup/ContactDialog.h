#pragma once

#include "ui/kit/screens/Screen.h"

namespace Brevant {

/// The ways to the maker: the questions page, the ideas forum and a mail to support. A way the deployment does not
/// name is not offered.
class ContactDialog : public Fennick::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown from the about settings and the review request")
    Q_PROPERTY(bool hasFaq READ HasFaq CONSTANT)
    Q_PROPERTY(bool hasUservoice READ HasUservoice CONSTANT)
    Q_PROPERTY(bool hasEmail READ HasEmail CONSTANT)

public:
    ContactDialog();

    /// Opens the dialog; it looks after itself.
    static void Show();

    Q_INVOKABLE void openFaq();
    Q_INVOKABLE void openUservoice();
    /// Opens a new mail to support in the user's mail program, with the facts that support needs.
    Q_INVOKABLE void writeEmail();

    static QString SupportSubject();
    static QString SupportBody();
    /// Whether the deployment names at least one of the ways.
    static bool HasSomethingToOffer() { return HasFaq() || HasUservoice() || HasEmail(); }

private:
    static bool HasFaq();
    static bool HasUservoice();
    static bool HasEmail();
};

} // namespace Brevant
