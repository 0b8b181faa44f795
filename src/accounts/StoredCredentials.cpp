/*
 * Blanks each JSON string value of the form `<<...>>` but keeps its key, so the text still parses.
 */
#include "accounts/StoredCredentials.h"

#include <QRegularExpression>

namespace Brevant {

QString StoredCredentials::WithoutSecrets(QString json)
{
    static const QRegularExpression encrypted(R"(:"<<[^"]*>>")");
    return json.replace(encrypted, R"(:"")");
}

} // namespace Brevant
