#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Platform {

/// Nothing unless the whole text is a decimal number that fits. The same in every culture.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace Platform
