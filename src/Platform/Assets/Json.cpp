/*
 * Parses content text and reads typed values out of it. A node pairs a pointer into the parsed
 * document with the file name and a path, and each step down to a member or item extends that
 * path. The `As` readers check the type and range before converting, and report through `Fail`,
 * which throws a `FieldError` holding file, path and reason. Nodes copy no JSON, so they are valid
 * only while the document is.
 */
#include "Platform/Assets/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

#include "Platform/Assets/FieldError.h"

namespace Platform {

Json ParseJson(std::string_view text, const std::string& file) {
    // Documents are copied and merged by recursion, so absurd nesting is refused before it can exhaust the stack.
    constexpr int maxDepth = 64;
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        // This is not a `Json::exception`, so it passes the handler below unchanged. Returning
        // true keeps every value that was parsed.
        if (depth > maxDepth) throw ContentError(file + ": nested too deeply");
        return true;
    };
    try {
        // The two flags make the parser throw on bad text and skip comments.
        return Json::parse(text, limitDepth, true, true);
    } catch (const Json::exception& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

std::string JsonNode::Where() const { return path.empty() ? file : fmt::format("{}: {}", file, path); }

void JsonNode::Fail(std::string_view reason) const { throw FieldError(file, path, std::string(reason)); }

bool JsonNode::IsNull() const { return value->is_null(); }
bool JsonNode::IsNumber() const { return value->is_number(); }
bool JsonNode::IsText() const { return value->is_string(); }
bool JsonNode::IsList() const { return value->is_array(); }

bool JsonNode::AsBool() const {
    if (!value->is_boolean()) Fail("expected true or false");
    return value->get<bool>();
}

int JsonNode::AsInt() const {
    if (!value->is_number_integer()) Fail("expected a whole number");
    // Compared as a double because the stored integer may have 64 bits and would be cut down
    // silently by `get<int>`. The accepted range is -2147483647 to 2147483647. A number written as
    // 3.0 has already been refused above.
    if (std::abs(value->get<double>()) > std::numeric_limits<int>::max()) Fail("the number is too large");
    return value->get<int>();
}

float JsonNode::AsFloat() const {
    if (!IsNumber()) Fail("expected a number");
    // JSON numbers are held as doubles, so 1e39 parses but does not fit a float; it has to be
    // caught before the narrowing.
    if (std::abs(value->get<double>()) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return value->get<float>();
}

// The reference points into the document, not into this node.
const std::string& JsonNode::AsText() const {
    if (!IsText()) Fail("expected a text");
    return value->get_ref<const std::string&>();
}

std::vector<float> JsonNode::AsFloats(size_t least, size_t most) const {
    if (!IsList() || value->size() < least || value->size() > most)
        Fail(least == most ? fmt::format("expected a list of {} numbers", least)
                           : fmt::format("expected a list of {} to {} numbers", least, most));
    std::vector<float> numbers;
    // The numbers are given the list's own path, so a wrong one is reported against the list
    // without its index.
    for (const Json& item : *value) numbers.push_back(JsonNode(item, file, path).AsFloat());
    return numbers;
}

size_t JsonNode::AsOneOf(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, AsText());
    if (found == names.end()) Fail(fmt::format("\"{}\" is not one of {}", AsText(), fmt::join(names, ", ")));
    return found - names.begin();
}

std::vector<JsonNode> JsonNode::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<JsonNode> items;
    // The size is read before the item is appended, so the items of "waves" become "waves[0]",
    // "waves[1]" and so on.
    for (const Json& item : *value) items.emplace_back(item, file, fmt::format("{}[{}]", path, items.size()));
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    if (!value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, JsonNode>> members;
    for (const auto& [key, member] : value->items()) members.emplace_back(key, Member(key, member));
    return members;
}

void JsonNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members())
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("there is no such field");
}

// False, not an error, when the value is no object.
bool JsonNode::Has(std::string_view key) const { return value->contains(std::string(key)); }

JsonNode JsonNode::operator[](std::string_view key) const {
    // Checked before `Has`, which would otherwise make a list or a number look like an object with
    // a missing member.
    if (!value->is_object()) Fail("expected an object");
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    return Member(key, value->at(std::string(key)));
}

JsonNode JsonNode::Member(std::string_view key, const Json& member) const {
    // "speed" inside "enemy" becomes "enemy.speed"; at the top of the file it stays "speed".
    return {member, file, path.empty() ? std::string(key) : fmt::format("{}.{}", path, key)};
}

}  // namespace Platform
