#pragma once

#include <QString>

namespace Brevant {

/// Replaces named and numeric character references by their characters; unknown ones stay as they are.
QString DecodeHtmlEntities(QStringView text);

} // namespace Brevant
