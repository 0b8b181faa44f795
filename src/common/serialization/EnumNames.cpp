/*
 * Looks up enumeration members in two parallel lists, names and values, where the same index means
 * the same member.
 */
#include "common/serialization/EnumNames.h"

#include <QStringList>
#include <algorithm>

namespace Brevant {

QString EnumTable::NameOf(qint64 value) const
{
    // When two members share a value, the first one listed gives the name.
    const auto found = std::ranges::find(values_, value);
    return found == values_.end() ? QString::number(value) : names_[found - values_.begin()];
}

std::optional<qint64> EnumTable::ValueOf(QStringView name, Qt::CaseSensitivity sensitivity) const
{
    for (size_t i = 0; i < names_.size(); ++i) {
        if (name.compare(names_[i], sensitivity) == 0)
            return values_[i];
    }
    return std::nullopt;
}

std::vector<QString> EnumTable::SplitNames(const char* commaSeparatedNames)
{
    std::vector<QString> names;
    // "Color::Red, Color::Blue" gives "Red" and "Blue".
    for (const QString& name : QString(commaSeparatedNames).split(',', Qt::SkipEmptyParts))
        names.push_back(name.section("::", -1).trimmed());
    return names;
}

} // namespace Brevant
