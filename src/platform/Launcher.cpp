#include "platform/Launcher.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <mutex>

namespace Brevant::Launcher {
namespace {

std::mutex starterMutex;
ProgramStarter replacedStarter;

std::optional<bool> StartReplaced(const QString& program, const QStringList& arguments)
{
    const std::scoped_lock lock(starterMutex);
    return replacedStarter ? std::optional(replacedStarter(program, arguments)) : std::nullopt;
}

/// `scheme` is the one for which the desktop must have a handler.
bool Start(const QString& scheme, const QString& program, const QStringList& arguments)
{
    if (const auto started = StartReplaced(program, arguments))
        return *started;
    // For web pages xdg-open finds a browser even where none is registered.
    const bool handled = scheme == "http" || scheme == "https" || HasSchemeHandler(scheme);
    return handled && QProcess::startDetached(program, arguments);
}

QString MailtoAddress(const QString& recipient)
{
    return "mailto:" + QUrl::toPercentEncoding(recipient, "@");
}

} // namespace

bool OpenUri(const QUrl& uri)
{
    if (!uri.isValid() || uri.scheme().isEmpty() || uri.isLocalFile())
        return false;
    return Start(uri.scheme(), "xdg-open", {uri.toString(QUrl::FullyEncoded)});
}

bool HasSchemeHandler(const QString& scheme)
{
    const QStringList lists = QStandardPaths::locateAll(QStandardPaths::GenericConfigLocation, "mimeapps.list") +
                              QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, "mimeapps.list") +
                              QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, "mimeinfo.cache");
    const QByteArray entry = "\nx-scheme-handler/" + scheme.toUtf8() + '=';
    return std::ranges::any_of(lists, [&](const QString& path) {
        QFile list(path);
        return list.open(QIODevice::ReadOnly) && list.readAll().contains(entry);
    });
}

bool ComposeMail(const MailDraft& draft)
{
    const QString address = MailtoAddress(draft.Recipient) + "?subject=" + QUrl::toPercentEncoding(draft.Subject) +
                            "&body=" + QUrl::toPercentEncoding(draft.Body);
    if (draft.AttachmentPath.isEmpty())
        return Start("mailto", "xdg-open", {address});
    return Start("mailto", "xdg-email", {"--utf8", "--attach", draft.AttachmentPath, address});
}

bool ShareFile(const QString& path, const QString& title, const QString& description)
{
    return ComposeMail({.Subject = title, .Body = description, .AttachmentPath = path});
}

bool StartProgram(const QString& program, const QStringList& arguments)
{
    if (const auto started = StartReplaced(program, arguments))
        return *started;
    // It must not hold this process's terminal or pipes open.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

void ReplaceProgramStarter(ProgramStarter starter)
{
    const std::scoped_lock lock(starterMutex);
    replacedStarter = std::move(starter);
}

} // namespace Brevant::Launcher
