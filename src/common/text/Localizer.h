#pragma once

#include <QStringList>
#include <concepts>

namespace Brevant {

/// Fills the placeholders {0}, {1}, ... of `format`; "{{" and "}}" stand for single braces. The
/// arguments are not searched for placeholders, and a placeholder without argument stays as it is.
QString FormatText(const QString& format, const QStringList& arguments);

/// The texts shown to the user, from the table resources/texts/en.txt. Safe on any thread.
class Localizer
{
public:
    /// The text of a key with its placeholders filled from texts and integers; empty for an unknown key.
    template <class... Arguments>
    static QString GetString(const QString& identifier, const Arguments&... arguments)
    {
        return GetString(identifier, QStringList{ToText(arguments)...});
    }

    static QString GetString(const QString& identifier, const QStringList& arguments);
    static bool Contains(const QString& identifier);

    /// Whether the current culture's short date has the day before the month.
    static bool IsDayBeforeMonthInFormat();

private:
    static QString ToText(const QString& text) { return text; }
    static QString ToText(std::integral auto number) { return QString::number(number); }
};

} // namespace Brevant
