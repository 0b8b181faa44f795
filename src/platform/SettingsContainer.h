#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>

namespace Brevant {

using SettingValue = std::variant<int, bool, std::uint8_t, QString>;

/// A typed key/value table in an SQLite file of its own. A write is seen at once by every thread and
/// process. Failures throw `PlatformError`; a damaged file is never replaced.
class SettingsContainer
{
public:
    explicit SettingsContainer(const QString& path);
    ~SettingsContainer();

    std::optional<SettingValue> Find(const QString& key);

    /// The stored value, which is `value` when the key was missing. Of two processes that race to
    /// add a key, both get the winner's value.
    SettingValue FindOrAdd(const QString& key, const SettingValue& value);

    void Set(const QString& key, const SettingValue& value);
    void Remove(const QString& key);

private:
    class Database;
    std::unique_ptr<Database> database_;
};

} // namespace Brevant
