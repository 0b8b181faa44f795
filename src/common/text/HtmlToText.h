#pragma once

#include <QString>

namespace Brevant::HtmlToText {

/// Readable plain text, with CR LF line ends, from the HTML body of an appointment or task. Takes
/// time linear in the input and never fails: malformed HTML only gives less tidy text.
QString Convert(const QString& html);

} // namespace Brevant::HtmlToText
