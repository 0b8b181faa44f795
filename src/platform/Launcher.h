#pragma once

#include <QStringList>
#include <QUrl>
#include <functional>

namespace Brevant {

/// A message for the user's mail program to complete and send. Every field may be empty.
struct MailDraft
{
    QString Recipient;
    QString Subject;
    QString Body;
    QString AttachmentPath;
};

/// Hands things to the user's other programs, never through a shell and without waiting for them.
/// The result is false when the desktop has nothing to take them.
namespace Launcher {

/// Opens an address with the program registered for its scheme. Refuses `file:` and bare paths.
bool OpenUri(const QUrl& uri);

/// Whether a program is registered for a URI scheme (given without the colon).
bool HasSchemeHandler(const QString& scheme);

bool ComposeMail(const MailDraft& draft);

/// Offers a file for passing on: as the attachment of a new mail, which is the one way of sharing
/// that every desktop has.
bool ShareFile(const QString& path, const QString& title, const QString& description);

/// Starts a program that lives on by itself.
bool StartProgram(const QString& program, const QStringList& arguments);

using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

/// Lets a test see what would be started; an empty function starts programs again.
void ReplaceProgramStarter(ProgramStarter starter);

} // namespace Launcher
} // namespace Brevant
