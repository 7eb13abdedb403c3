#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Encrypted values under plain keys in the key-value store. Numbers have the same text in every language.
/// A getter gives the default for a missing or empty value, and throws std::invalid_argument for one that it cannot
/// decrypt or parse.
namespace LocalStorageUtils {

inline constexpr char DEVICE_ID[] = "dv";

bool HasKey(std::string_view key);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, int64_t value);
void SetFloat(std::string_view key, float value);
void SetBoolean(std::string_view key, bool value);
void SetDeviceID(std::string_view id);

std::string GetString(std::string_view key, std::string_view defaultValue = {});
int GetInt(std::string_view key, int defaultValue = 0);
int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
bool GetBoolean(std::string_view key, bool defaultValue = false);
std::string GetDeviceID();

}  // namespace LocalStorageUtils
