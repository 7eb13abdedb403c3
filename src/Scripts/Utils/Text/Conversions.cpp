#include "Scripts/Utils/Text/Conversions.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

#include "Platform/Culture/Unicode.h"
#include "Platform/Storage/Cipher.h"
#include "Scripts/Utils/Text/StringUtils.h"

namespace Games::Scripts::Utils::Extension::GameExtension {

namespace {

/// The shortest text that reads back as the same value, in the form that is the same in every language: digits in
/// full from 0.0001 to below 10^15, else one digit, the rest after the point and an exponent ("1.5E+15", "-2E-05").
std::string InvariantText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::array<char, 32> buffer{};
    const auto write = [&](std::chars_format form) {
        return std::string(buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, form).ptr);
    };
    std::string text = write(std::chars_format::scientific);
    const size_t e = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    if (exponent >= -4 && exponent < 15) return write(std::chars_format::fixed);
    text[e] = 'E';
    return text;
}

/// A run of capitals stays together, but for its last one when that begins a longer word.
bool StartsWord(std::u32string_view letters, size_t i) {
    using Unicode::IsUpper, Unicode::IsWhiteSpace;
    if (i == 0 || !IsUpper(letters[i]) || IsWhiteSpace(letters[i - 1])) return false;
    const bool smallFollows = i + 1 < letters.size() && !IsUpper(letters[i + 1]) && !IsWhiteSpace(letters[i + 1]);
    return !IsUpper(letters[i - 1]) || smallFollows;
}

}  // namespace

Color HexToColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    return ParseHexColor("#" + std::string(text)).value_or(Colors::White);
}

std::string Base64Encode(std::string_view text) { return ToBase64(text); }
std::string Base64Decode(std::string_view base64) { return FromBase64(base64); }

std::string UnPascalCase(std::string_view text, char32_t separator) {
    const std::u32string letters = Unicode::Decode(text);
    if (std::ranges::all_of(letters, Unicode::IsWhiteSpace)) return {};
    std::u32string result;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (StartsWord(letters, i)) result += separator;
        result += letters[i];
    }
    return Unicode::Encode(result);
}

std::string ConvertCoin(double coins) {
    if (coins < 1e6 || !std::isfinite(coins)) return InvariantText(coins);
    if (coins >= 1e15) {
        // Its text is in exponent form; the digits are cut, as below, not rounded.
        const std::string text = InvariantText(coins);
        const size_t point = text.find('.'), exponent = text.find('E');
        const char firstDecimal = point < exponent ? text[point + 1] : '0';
        return fmt::format("{}.{}{}", text.substr(0, std::min(point, exponent)), firstDecimal, text.substr(exponent));
    }
    const std::string digits = fmt::to_string(static_cast<int64_t>(coins));
    const int exponent = static_cast<int>(digits.size()) - 1;
    const int leading = exponent % 3 + 1;
    return fmt::format("{}.{}{}", digits.substr(0, leading), digits[leading], SetTail(exponent));
}

std::string SetTail(int exponent) {
    return exponent < 3 || exponent >= 15 ? "" : std::string(1, "KMBT"[exponent / 3 - 1]);
}

std::string FormatMoneyK(int64_t value) {
    constexpr int64_t billion = 1'000'000'000;
    if (value < 1000) return fmt::to_string(value);
    if (value < billion) return StringUtils::FormatMoneyK(static_cast<double>(value), 2);
    return fmt::format("{}B", value / billion);
}

}  // namespace Games::Scripts::Utils::Extension::GameExtension
