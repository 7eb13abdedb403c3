/*
 * Builds display texts for damage, money, time spans and chat, including rich-text tags. Money
 * goes either through the grouped form or through the short K, M and B form, and
 * `CutNumberFromString` applies that choice to numbers inside a sentence. The functions keep no
 * state and return new strings.
 */
#include "Scripts/Utils/Text/StringUtils.h"

#include <fmt/format.h>

#include "Platform/Culture/Culture.h"
#include "Platform/Culture/Unicode.h"
#include "Scripts/Utils/Text/Parsing.h"
#include "Scripts/Utils/Time/Duration.h"

namespace Games::Scripts::Utils::Extension::StringUtils {

std::string FormatDmg(float damage) {
    if (damage <= 0) return "0";
    // 0.3 rounds to 0 and is lifted to 1; 2.5 becomes 3.
    return fmt::format("{:.0f}", std::max(std::round(damage), 1.f));
}

std::string FormatMoney(double value, double limit) {
    // The dots of the grouped form are the same on every device, while the short form follows the
    // device's culture.
    return value < limit ? Culture("de").FormatGrouped(value) : FormatMoneyK(value, 2);
}

std::string FormatMoneyK(double value, int decimals) {
    const Culture& culture = Culture::Current();
    // Tested from the largest unit down. Negative values pass none of the tests and are written
    // without a suffix.
    if (value >= 1e9) return culture.FormatNumber(value / 1e9, decimals) + "B";
    if (value >= 1e6) return culture.FormatNumber(value / 1e6, decimals) + "M";
    if (value >= 1e3) return culture.FormatNumber(value / 1e3, decimals) + "K";
    return culture.FormatNumber(value);
}

std::string CutNumberFromString(std::string_view text, std::string_view colorName) {
    constexpr std::string_view digits = "0123456789";
    std::string result;
    for (size_t start; (start = text.find_first_of(digits)) != std::string_view::npos;) {
        // With digits up to the end the search gives `npos`, and `substr` stops at the end of the
        // text. The copy gives `strtod` its closing null. 1500 becomes "1.500" and 25000 becomes
        // "25K".
        const std::string run(text.substr(start, text.find_first_not_of(digits, start) - start));
        result += text.substr(0, start);
        result += ToColor(FormatMoney(std::strtod(run.c_str(), nullptr), 10000), colorName);
        text.remove_prefix(start + run.size());
    }
    return result += text;
}

std::string FormatTimeOffline(int64_t seconds) {
    // Division cuts: 7199 seconds are still one hour.
    if (seconds < SecondsPerMinute) return fmt::format("{} giây trước", seconds);
    if (seconds < SecondsPerHour) return fmt::format("{} phút trước", seconds / SecondsPerMinute);
    if (seconds < SecondsPerDay) return fmt::format("{} giờ trước", seconds / SecondsPerHour);
    return fmt::format("{} ngày trước", seconds / SecondsPerDay);
}

std::string ConvertSecondsToMinutesAndSeconds(int64_t seconds) {
    // Minutes do not roll over into hours: 3725 gives "62:05".
    return fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

std::string ConvertSecondsToTimeFormat(int64_t seconds) {
    const Duration time(seconds);
    return fmt::format("{:02}:{:02}:{:02}", time.TotalHours(), time.minutes, time.seconds);
}

std::string ConvertSecondsToExtendedTimeFormat(int64_t seconds) {
    if (seconds < SecondsPerDay) return ConvertSecondsToTimeFormat(seconds);
    // The remainder is below a day, so the hours stay under 24: 93725 gives "01d 02:02:05".
    return fmt::format("{:02}d {}", seconds / SecondsPerDay, ConvertSecondsToTimeFormat(seconds % SecondsPerDay));
}

std::string ProcessStringLine(std::string_view text, int lineWidth) {
    std::string result;
    // `used` counts the units on the current line, with any trailing space. `endsInWord` says that
    // no space follows the last word yet, so the next one needs a gap. With width 6, "aaa bb cc"
    // fills the line exactly with "aaa bb" and gives "aaa bb<br>cc".
    int used = 0;
    bool endsInWord = false;
    for (const std::string_view word : SplitAt(text, ' ')) {
        const int length = Unicode::Utf16Length(word);
        const int gap = endsInWord ? 1 : 0;
        if (used + gap + length <= lineWidth) {
            result.append(gap, ' ').append(word);
            used += gap + length;
            endsInWord = used == lineWidth;
            if (!endsInWord) result += ' ', ++used;
        } else if (!word.empty()) {
            // A word wider than the line is not split; it takes a line of its own.
            result.append("<br>").append(word);
            used = length;
            endsInWord = true;
        }
    }
    return result;
}

std::string ProcessMessage(std::string_view text, int& sender) {
    // Only the first colon separates: "12:a:b" gives 12 and "a:b".
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("The message names no sender");
    sender = ParseInt(text.substr(0, colon));
    return std::string(text.substr(colon + 1));
}

std::string ToBold(std::string_view text) { return fmt::format("<b>{}</b>", text); }

std::string ToColor(std::string_view text, std::string_view colorName) {
    return fmt::format("<color={}>{}</color>", colorName, text);
}

std::string ToColor(std::string_view text, Color color) {
    // Clamping keeps each channel at two hex digits; 1.5 would otherwise need three.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return ToColor(
        text, fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a)));
}

}  // namespace Games::Scripts::Utils::Extension::StringUtils
