/*
 * Stores each value as encrypted text under its plain key. The setters turn numbers into text and
 * end in SetString; the numeric getters share GetNumber, which decrypts and parses. Booleans
 * travel as the integers 1 and 0, so they follow the integer rules for defaults and errors.
 */
#include "common/Settings/LocalStorageUtils.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Platform/Core/ParseNumber.h"
#include "Platform/Storage/KeyValueStore.h"
#include "common/Settings/EncryptUtils.h"

namespace LocalStorageUtils {
namespace {

using Platform::KeyValueStore;

template <class Number>
Number GetNumber(std::string_view key, Number defaultValue) {
    const std::string stored = KeyValueStore::Get().GetString(key);
    // Tested before decryption, so a missing key yields the default and never reaches the cipher.
    if (stored.empty()) return defaultValue;

    // The parser's result is tested for presence, not for its value, so a stored 0 comes back as
    // 0.
    if (const auto value = Platform::ParseNumber<Number>(EncryptUtils::Decrypt(stored))) return *value;
    // The message names the key and leaves out the decrypted text.
    throw std::invalid_argument(fmt::format("The setting \"{}\" is not a number of the expected kind", key));
}

}  // namespace

bool HasKey(std::string_view key) { return KeyValueStore::Get().HasKey(key); }

void SetString(std::string_view key, std::string_view value) {
    KeyValueStore::Get().SetString(key, EncryptUtils::Encrypt(value));
}

void SetInt(std::string_view key, int value) { SetString(key, fmt::to_string(value)); }
void SetLong(std::string_view key, int64_t value) { SetString(key, fmt::to_string(value)); }
// fmt writes the shortest digits that identify the float, so 0.1f is stored as "0.1".
void SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }
void SetBoolean(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
void SetDeviceID(std::string_view id) { SetString(DEVICE_ID, id); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string stored = KeyValueStore::Get().GetString(key);
    return stored.empty() ? std::string(defaultValue) : EncryptUtils::Decrypt(stored);
}

int GetInt(std::string_view key, int defaultValue) { return GetNumber(key, defaultValue); }
int64_t GetLong(std::string_view key, int64_t defaultValue) { return GetNumber(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return GetNumber(key, defaultValue); }
// Only 1 reads as true; a stored 2 gives false. A default of true goes in as 1 and so comes back
// as true.
bool GetBoolean(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
std::string GetDeviceID() { return GetString(DEVICE_ID); }

}  // namespace LocalStorageUtils
