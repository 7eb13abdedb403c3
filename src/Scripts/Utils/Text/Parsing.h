#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Games::Scripts::Utils {

/// Empty parts are kept, so there is always one more part than there are separators.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

/// Throws `std::invalid_argument` unless the whole text is a decimal number that fits.
int ParseInt(std::string_view text);

namespace Extension::GameUtils {

/// The integers of "12_3_7". Throws `std::invalid_argument` for a part that is not one.
std::vector<int> ParseRoomName(std::string_view name);

}  // namespace Extension::GameUtils

}  // namespace Games::Scripts::Utils
