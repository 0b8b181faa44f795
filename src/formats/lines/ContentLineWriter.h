#pragma once

#include "formats/lines/XNameValueCollection.h"

#include <QString>

namespace Brevant {

/// Builds iCalendar text line by line. Whatever it is given, one call yields exactly one logical line.
class ContentLineWriter
{
public:
    void BeginBlock(const QString& component);
    void EndBlock(const QString& component);
    /// Writes a text value, escaped.
    void Text(const QString& name, const QString& value, const XNameValueCollection& parameters = {});
    /// Writes a value that is already in its wire form.
    void Raw(const QString& name, const QString& value, const XNameValueCollection& parameters = {});

    /// Folded at 75 octets of UTF-8, with CR LF line ends.
    const QString& Result() const { return text_; }

private:
    QString text_;
};

/// The unfolded line for a value in wire form.
QString FormatLine(const QString& name, const QString& value, const XNameValueCollection& parameters);

} // namespace Brevant
