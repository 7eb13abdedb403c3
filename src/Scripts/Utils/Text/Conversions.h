#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Prelude.h"

/// Colours, bytes, names and sums of money, to and from text.
namespace Games::Scripts::Utils::Extension::GameExtension {

/// "RGB", "RGBA", "RRGGBB" or "RRGGBBAA", with or without "#"; white for anything else.
Color HexToColor(std::string_view text);

std::string Base64Encode(std::string_view text);
/// Throws `std::invalid_argument` for what is not Base64.
std::string Base64Decode(std::string_view base64);
/// "LoadHTTPPage" becomes "Load HTTP Page".
std::string UnPascalCase(std::string_view text, char32_t separator = ' ');

/// Below a million the shortest text of the value, the same in every language ("999999", "-1E+15"); from there on
/// cut to one decimal: "123.4M", "1.5E+15".
std::string ConvertCoin(double coins);
/// "K", "M", "B" or "T" for a number of 10 to that power; empty when none of them fits.
std::string SetTail(int exponent);
/// "2.5K" or "1.23M" in the device's number format; billions are whole.
std::string FormatMoneyK(int64_t value);

}  // namespace Games::Scripts::Utils::Extension::GameExtension
