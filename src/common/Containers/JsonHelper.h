#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

/// Lists as the JSON text `{"Items":[...]}`. A record takes part through `to_json` and `from_json` for
/// `nlohmann::ordered_json`, which keeps its members in the order they are written.
namespace JsonHelper {

template <class T>
std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
    nlohmann::ordered_json wrapper;
    wrapper["Items"] = list;
    return wrapper.dump(prettyPrint ? 4 : -1);
}

/// An object without "Items" is an empty list; any other text throws.
template <class T>
std::vector<T> FromJson(std::string_view text) {
    return nlohmann::ordered_json::parse(text).value("Items", std::vector<T>());
}

}  // namespace JsonHelper
