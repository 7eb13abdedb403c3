/*
 * Cuts text at a separator and reads integers strictly, so a bad part ends in an exception, not in
 * a zero.
 */
#include "Scripts/Utils/Text/Parsing.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Platform/Core/ParseNumber.h"

namespace Games::Scripts::Utils {

// The parts are views into `text`, whose characters must outlive them. "a__b" gives "a", "" and
// "b".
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
    if (const auto value = Platform::ParseNumber<int>(text)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
}

std::vector<int> Extension::GameUtils::ParseRoomName(std::string_view name) {
    std::vector<int> numbers;
    // An empty name still has one empty part, so it throws and does not give an empty list.
    for (const std::string_view part : SplitAt(name, '_')) numbers.push_back(ParseInt(part));
    return numbers;
}

}  // namespace Games::Scripts::Utils
