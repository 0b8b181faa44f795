#include "ui/shell/launch/LaunchParameters.h"

#include "common/web/QuillonUrl.h"

#include <QFileInfo>
#include <QUrl>

namespace Brevant {
namespace {

const QString kToastOption = "--toast";
const QString kToastPrefix = "toast:";

} // namespace

LaunchParameters LaunchParameters::FromArguments(const QStringList& arguments)
{
    using enum LaunchMethod;
    const QString first = arguments.value(0);
    if (first == kToastOption && arguments.value(1).startsWith(kToastPrefix))
        return {.Method = FromToast, .AppointmentIDFromToast = arguments[1].mid(kToastPrefix.size())};
    if (first.isEmpty() || first.startsWith('-'))
        return {};

    const auto hasScheme = [&](const QString& scheme) { return first.startsWith(scheme + ':', Qt::CaseInsensitive); };
    if (hasScheme(OAuthProtocol::QuillonScheme()))
        return {.Method = FromProtocolOAuth, .ProtocolUri = first};
    if (hasScheme("webcal") || hasScheme("webcals"))
        return {.Method = FromProtocolWebCal, .ProtocolUri = first};
    if (hasScheme("file"))
        return {.Method = FromIcsFile, .IcsFile = QUrl(first).toLocalFile()};
    if (const QFileInfo file(first); file.exists() || QUrl(first).scheme().isEmpty())
        return {.Method = FromIcsFile, .IcsFile = file.absoluteFilePath()};
    return {};
}

QStringList LaunchParameters::ToArguments() const
{
    switch (Method) {
    case LaunchMethod::FromToast: return {kToastOption, kToastPrefix + AppointmentIDFromToast};
    case LaunchMethod::FromProtocolWebCal:
    case LaunchMethod::FromProtocolOAuth: return {ProtocolUri};
    case LaunchMethod::FromIcsFile: return {IcsFile};
    case LaunchMethod::Default: break;
    }
    return {};
}

} // namespace Brevant
