#include "common/logging/Secrets.h"

#include <QRegularExpression>

namespace Brevant {

QString MaskSecrets(const QString& text)
{
    static const QString names =
        "access_token|refresh_token|id_token|authentication_token|client_secret|code_verifier|[Pp]assword";
    // Each pattern ends in the secret; \K drops what leads up to it from the match.
    static const QRegularExpression secret(QStringList{
        R"((?:%1|(?<![A-Za-z_-])(?:code|key))=\K[^&\s"'<>]+)", // in an address or a form
        R"re("(?:%1)"\s*:\s*"\K(?:[^"\\]++|\\.)++)re",         // in JSON
        R"(://[^/\s:@]*+:\K[^/\s@]++(?=@))",                   // before the host of an address
    }
                                               .join('|')
                                               .arg(names));
    return QString(text).replace(secret, "***");
}

} // namespace Brevant
