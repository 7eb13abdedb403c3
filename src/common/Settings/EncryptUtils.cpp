/*
 * Turns text into Base64 of its encrypted form and back, fetching the settings key from
 * ProductSettings on each call.
 */
#include "common/Settings/EncryptUtils.h"

#include <algorithm>

#include "common/Settings/ProductSettings.h"

namespace EncryptUtils {

std::string Encrypt(std::string_view text) {
    return Platform::ToBase64(Platform::AesEncrypt(ProductSettings::Get().settingsKey, text));
}

std::string Decrypt(std::string_view base64) {
    return Platform::AesDecrypt(ProductSettings::Get().settingsKey, Platform::FromBase64(base64));
}

std::string DecryptBase64(std::string_view base64) {
    std::string text = Platform::FromBase64(base64);
    std::ranges::replace_if(text, [](unsigned char byte) { return byte > 0x7F; }, '?');
    return text;
}

}  // namespace EncryptUtils
