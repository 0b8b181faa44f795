#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

/// Gives the members of an enumeration their names as text. Write it after the enumeration, in the same namespace.
#define QUILLON_ENUM_NAMES(Enum, ...)                                                                                  \
    [[maybe_unused]] inline const ::Brevant::EnumTable& EnumTableOf(Enum)                                              \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        static const ::Brevant::EnumTable table(std::initializer_list<Enum>{__VA_ARGS__}, #__VA_ARGS__);               \
        return table;                                                                                                  \
    }

/// Declares an enumeration whose members count up from zero, and gives them their names.
#define QUILLON_NAMED_ENUM(Enum, ...)                                                                                  \
    enum class Enum { __VA_ARGS__ };                                                                                   \
    QUILLON_ENUM_NAMES(Enum, __VA_ARGS__)

namespace Brevant {

class EnumTable
{
public:
    template <class Enum>
    EnumTable(std::initializer_list<Enum> members, const char* commaSeparatedNames)
        : names_(SplitNames(commaSeparatedNames))
    {
        for (const Enum member : members)
            values_.push_back(static_cast<qint64>(member));
    }

    /// A value without a name is written as its number.
    QString NameOf(qint64 value) const;
    std::optional<qint64> ValueOf(QStringView name, Qt::CaseSensitivity sensitivity) const;

private:
    static std::vector<QString> SplitNames(const char* commaSeparatedNames);

    std::vector<QString> names_;
    std::vector<qint64> values_;
};

template <class T>
concept NamedEnum = requires(T value)
{
    EnumTableOf(value);
};

template <NamedEnum Enum>
QString EnumName(Enum value)
{
    return EnumTableOf(value).NameOf(static_cast<qint64>(value));
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(QStringView name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    const auto value = EnumTableOf(Enum{}).ValueOf(name, sensitivity);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

} // namespace Brevant
