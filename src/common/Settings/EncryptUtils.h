#pragma once

#include <string>
#include <string_view>

/// The text form of stored settings: Base64 of AES-128-ECB under the product's key.
namespace EncryptUtils {

std::string Encrypt(std::string_view text);
/// Throws std::invalid_argument for malformed Base64, a partial block or bad padding.
std::string Decrypt(std::string_view base64);
/// Reads Base64 as ASCII, without the cipher; other bytes become "?".
std::string DecryptBase64(std::string_view base64);

}  // namespace EncryptUtils
