#pragma once

#include "common/serialization/EnumNames.h"
#include "common/time/DateTime.h"
#include "platform/SettingsContainer.h"

#include <QColor>
#include <QUuid>
#include <vector>

namespace Brevant {

/// How a value of type `T` is kept in the settings container. `Read` throws `FormatException`, naming
/// the key, for a stored value of another form. There are forms for int, bool, a byte, `QString`,
/// `QUuid`, `QColor`, `DateTime` (in UTC), a list of ints, enumerations and optional values.
template <class T>
struct SettingForm
{
    static SettingValue Write(const T& value);
    static T Read(const SettingValue& stored, const QString& key);
};

/// What stands in the container for "no value".
SettingValue NullSetting();
[[noreturn]] void ThrowMalformedSetting(const QString& key);

template <class T>
struct SettingForm<std::optional<T>>
{
    static SettingValue Write(const std::optional<T>& value)
    {
        return value ? SettingForm<T>::Write(*value) : NullSetting();
    }

    static std::optional<T> Read(const SettingValue& stored, const QString& key)
    {
        return stored == NullSetting() ? std::nullopt : std::optional(SettingForm<T>::Read(stored, key));
    }
};

/// An enumeration with names is kept by name, any other by number.
template <class T>
requires std::is_enum_v<T>
struct SettingForm<T>
{
    using Number = std::underlying_type_t<T>;

    static SettingValue Write(T value)
    {
        if constexpr (NamedEnum<T>)
            return EnumName(value);
        else
            return static_cast<Number>(value);
    }

    static T Read(const SettingValue& stored, const QString& key)
    {
        if constexpr (NamedEnum<T>) {
            if (const auto member = ParseEnum<T>(SettingForm<QString>::Read(stored, key)))
                return *member;
            ThrowMalformedSetting(key);
        } else {
            return static_cast<T>(SettingForm<Number>::Read(stored, key));
        }
    }
};

} // namespace Brevant
