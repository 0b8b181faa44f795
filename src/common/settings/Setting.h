#pragma once

#include "common/settings/LocalSettings.h"
#include "common/settings/SettingForm.h"

#include <concepts>
#include <mutex>

namespace Brevant {

/// One key of the settings container with its type and default: `setting()` reads it,
/// `setting.Set(value)` writes it. The first read stores the default, so an installation keeps the
/// default it saw first.
template <class T>
class Setting
{
public:
    Setting(QString key, T defaultValue) : key_(std::move(key)), default_(std::move(defaultValue)) {}

    /// For a default that is worked out at the moment it is needed.
    template <std::invocable MakeDefault>
    Setting(QString key, MakeDefault makeDefault) : key_(std::move(key)), makeDefault_(makeDefault)
    {
    }

    T operator()() const
    {
        const auto container = LocalSettings::Container();
        auto stored = container->Find(key_);
        if (!stored)
            stored = container->FindOrAdd(key_, SettingForm<T>::Write(makeDefault_ ? makeDefault_() : default_));
        return SettingForm<T>::Read(*stored, key_);
    }

    void Set(const T& value) const { LocalSettings::Container()->Set(key_, SettingForm<T>::Write(value)); }

private:
    QString key_;
    T default_{};
    T (*makeDefault_)() = nullptr;
};

/// A setting that is read once and then answered from memory: another process's change is not seen.
template <class T>
class CachedSetting
{
public:
    CachedSetting(QString key, T defaultValue) : stored_(std::move(key), std::move(defaultValue)) {}

    T operator()() const
    {
        const std::lock_guard lock(mutex_);
        if (!value_)
            value_.emplace(stored_());
        return *value_;
    }

    void Set(const T& value)
    {
        const std::lock_guard lock(mutex_);
        stored_.Set(value);
        value_.emplace(value);
    }

    void Forget()
    {
        const std::lock_guard lock(mutex_);
        value_.reset();
    }

private:
    Setting<T> stored_;
    mutable std::mutex mutex_;
    mutable std::optional<T> value_;
};

} // namespace Brevant
