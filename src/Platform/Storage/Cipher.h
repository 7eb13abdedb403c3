#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Platform {

/// Standard Base64, padded with "=" and without line breaks.
std::string ToBase64(std::string_view bytes);
/// Ignores white space; throws std::invalid_argument for anything else that is not padded Base64.
std::string FromBase64(std::string_view text);

using AesKey = std::array<unsigned char, 16>;

/// AES-128 in ECB mode with PKCS#7 padding.
std::string AesEncrypt(const AesKey& key, std::string_view bytes);
/// Throws std::invalid_argument for a partial block or bad padding, which is what a wrong key usually gives.
std::string AesDecrypt(const AesKey& key, std::string_view bytes);

}  // namespace Platform
