#include "Scripts/Utils/Text/Parsing.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace Games::Scripts::Utils {

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

int ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
    return value;
}

}  // namespace Games::Scripts::Utils
