#include "Scripts/Utils/Extension/Values.h"

#include <fmt/format.h>

#include <numeric>

#include "Platform/Culture/Culture.h"
#include "Platform/Culture/Unicode.h"
#include "Platform/Storage/Cipher.h"
#include "Scripts/Utils/Text/StringUtils.h"

namespace Games::Scripts::Utils::Extension::GameExtension {
namespace {

/// A run of capitals stays together, but for its last one when that begins a longer word.
bool StartsWord(std::u32string_view letters, size_t i) {
    using Unicode::IsUpper, Unicode::IsWhiteSpace;
    if (i == 0 || !IsUpper(letters[i]) || IsWhiteSpace(letters[i - 1])) return false;
    const bool smallFollows = i + 1 < letters.size() && !IsUpper(letters[i + 1]) && !IsWhiteSpace(letters[i + 1]);
    return !IsUpper(letters[i - 1]) || smallFollows;
}

}  // namespace

int RandomDau() { return Random::Range(0, 2) == 0 ? 1 : -1; }

float Clamp0360(float degrees) {
    float angle = std::fmod(degrees, 360.f);
    if (angle < 0) angle += 360;
    return angle == 360 ? 0 : angle;  // a tiny negative angle rounds up to a full turn
}

int Nearest(std::span<const float> values, float target) {
    const auto nearest = std::ranges::min_element(values, {}, [&](float value) { return std::abs(value - target); });
    return static_cast<int>(nearest - values.begin());
}

int SumRange(std::span<const int> values, int count) {
    if (count < 0 || count > std::ssize(values)) return 0;
    return std::accumulate(values.begin(), values.begin() + count, 0);
}

Color HexToColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    return ParseHexColor("#" + std::string(text)).value_or(Colors::White);
}

std::string ConvertSecondToTime(int64_t seconds, const std::string& format) {
    return Culture::Current().FormatDate(DateTime(std::chrono::seconds(seconds)), format);
}

UtcTime ConvertSecondToDateTime(int64_t seconds) { return UtcTime(std::chrono::seconds(seconds)); }
int64_t TotalSeconds(UtcTime moment) { return moment.time_since_epoch() / 1s; }
int64_t TotalSeconds(DateTime date) { return TotalSeconds(ToUtc(date)); }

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
    if (coins < 1e6 || !std::isfinite(coins)) return fmt::to_string(coins);
    if (coins >= 1e15) {
        const std::string text = fmt::format("{:.14E}", coins);
        return text.substr(0, 3) + text.substr(text.find('E'));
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
