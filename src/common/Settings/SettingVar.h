#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "common/Settings/LocalStorageUtils.h"

/// One key of the encrypted store as a typed variable: read once, then cached and written through.
template <class T>
class SettingVar {
public:
    SettingVar(
        std::string key, T defaultValue, std::function<void(T)> onValueChange = [](T) {})
        : key(std::move(key)), defaultValue(defaultValue), onValueChange(std::move(onValueChange)) {}
    virtual ~SettingVar() = default;

    virtual T Value() {
        if (!v) v = Read();
        return *v;
    }
    virtual void SetValue(T value) {
        v = value;
        Write(value);
        onValueChange(value);
    }

    /// Changes the cached value only: whole numbers add to it, the other kinds replace it.
    virtual void AddValueWithoutDispatch(T value) { UpdateWithoutDispatch(value); }
    /// Replaces the cached value only.
    void UpdateWithoutDispatch(T value) { v = value; }
    void Dispatch() { onValueChange(Value()); }

protected:
    virtual T Read() const = 0;
    virtual void Write(T value) const = 0;

    /// Adds to a value that is already cached, wrapping around at the type's limits.
    void AddToCached(T amount) {
        using Bits = std::make_unsigned_t<T>;
        if (v) v = static_cast<T>(static_cast<Bits>(*v) + static_cast<Bits>(amount));
    }

    std::string key;
    T defaultValue;

private:
    std::optional<T> v;
    std::function<void(T)> onValueChange;
};

class BooleanVar final : public SettingVar<bool> {
public:
    using SettingVar::SettingVar;

private:
    bool Read() const override { return LocalStorageUtils::GetBoolean(key, defaultValue); }
    void Write(bool value) const override { LocalStorageUtils::SetBoolean(key, value); }
};

class IntVar final : public SettingVar<int> {
public:
    using SettingVar::SettingVar;
    void AddValueWithoutDispatch(int value) override { AddToCached(value); }

private:
    int Read() const override { return LocalStorageUtils::GetInt(key, defaultValue); }
    void Write(int value) const override { LocalStorageUtils::SetInt(key, value); }
};

class LongVar final : public SettingVar<int64_t> {
public:
    using SettingVar::SettingVar;
    void AddValueWithoutDispatch(int64_t value) override { AddToCached(value); }

private:
    int64_t Read() const override { return LocalStorageUtils::GetLong(key, defaultValue); }
    void Write(int64_t value) const override { LocalStorageUtils::SetLong(key, value); }
};

class FloatVar final : public SettingVar<float> {
public:
    using SettingVar::SettingVar;

private:
    float Read() const override { return LocalStorageUtils::GetFloat(key, defaultValue); }
    void Write(float value) const override { LocalStorageUtils::SetFloat(key, value); }
};
