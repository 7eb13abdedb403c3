#pragma once

#include <algorithm>
#include <initializer_list>

#include "Platform/Assets/Json.h"

namespace Platform {

/// Refuses an object with any other member, so that a misspelt key is not silently ignored.
inline void AllowOnly(const JsonNode& node, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, member] : node.Members())
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("there is no such field");
}

}  // namespace Platform
