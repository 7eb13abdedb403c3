#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/Prelude.h"

/// Text formats, and the rules for user names and passwords. Lengths count 16-bit units.
namespace Games::Scripts::Utils::Extension::StringUtils {

/// A whole number; any damage above zero shows as at least "1".
std::string FormatDmg(float damage);
/// "1.234.567" below the limit, and the short form with two decimals from there on.
std::string FormatMoney(double value, double limit);
/// "1.25K", "3M" or "7.5B", in the device's number format.
std::string FormatMoneyK(double value, int decimals);
/// Shows every run of digits as money, in that colour.
std::string CutNumberFromString(std::string_view text, std::string_view colorName);

/// How long ago, in the largest unit that fits.
std::string FormatTimeOffline(int64_t seconds);
/// "02:05"
std::string ConvertSecondsToMinutesAndSeconds(int64_t seconds);
/// "26:02:05"
std::string ConvertSecondsToTimeFormat(int64_t seconds);
/// "01d 02:02:05", without the days when there are none.
std::string ConvertSecondsToExtendedTimeFormat(int64_t seconds);

/// Wraps at spaces with "<br>".
std::string ProcessStringLine(std::string_view text, int lineWidth);
/// Splits "12:hello" into its sender and its text. Throws `std::invalid_argument` when it has no sender.
std::string ProcessMessage(std::string_view text, int& sender);
std::string ToBold(std::string_view text);
std::string ToColor(std::string_view text, std::string_view colorName);
std::string ToColor(std::string_view text, Color color);

/// Each gives the message for the first rule that is broken, or the empty text.
std::string CheckAvailableUserName(std::string_view name);
std::string ValidateUserName(std::string_view name);
std::string ValidatePassword(std::string_view password);

}  // namespace Games::Scripts::Utils::Extension::StringUtils
