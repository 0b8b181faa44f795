#pragma once

#include <QStringList>

namespace Brevant {

/// What one start of `quillon` asks for.
struct LaunchParameters
{
    enum class LaunchMethod { Default, FromToast, FromProtocolWebCal, FromProtocolOAuth, FromIcsFile };

    /// Reads the command line without the program's name: `--toast ARGUMENT`, a link, or files, of which the first
    /// counts. Anything else is a plain launch.
    static LaunchParameters FromArguments(const QStringList& arguments);

    /// The arguments that give these parameters in another process, whatever its working directory.
    QStringList ToArguments() const;

    LaunchMethod Method = LaunchMethod::Default;
    QString AppointmentIDFromToast;
    QString ProtocolUri;
    /// An absolute path.
    QString IcsFile;

    bool operator==(const LaunchParameters&) const = default;
};

} // namespace Brevant
