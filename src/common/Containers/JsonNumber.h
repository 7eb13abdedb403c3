#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// JSON whose fractions are floats, each read from its own text. A float that is read as a double and then rounded
/// again can come back one step off: 7.0385307e-26f is written 7.038531e-26, which reads as the double that lies
/// halfway between it and the next float.
using FloatJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// Reads a text with the reader for doubles, so that a fraction beyond a float's range does not stop the reading of
/// the others: it becomes infinite, and only a float read from it fails.
inline FloatJson ParseWithFloats(std::string_view text) {
    struct Reader : nlohmann::detail::json_sax_dom_parser<FloatJson> {
        using json_sax_dom_parser::json_sax_dom_parser;
        bool number_float(double value, const std::string& digits) {
            // Beyond a float's range nothing is read, and the double, which lies beyond the same halfway point, rounds
            // to the same infinity or zero.
            auto fraction = static_cast<float>(value);
            std::from_chars(digits.data(), digits.data() + digits.size(), fraction);
            return json_sax_dom_parser::number_float(fraction, digits);
        }
    };
    FloatJson json;
    Reader reader(json);
    nlohmann::json::sax_parse(text, &reader);
    return json;
}

/// A stored number as the given type. Throws where the JSON library would silently truncate or overflow. A fraction is
/// read from JSON whose fractions are of its own type, so that it is rounded once.
template <class Number, class Json>
Number JsonNumber(const Json& json) {
    bool fits = false;
    if constexpr (std::is_floating_point_v<Number>) {
        static_assert(std::is_same_v<typename Json::number_float_t, Number>,
                      "A fraction is read from JSON whose fractions are of its type");
        fits = json.is_number() && std::isfinite(json.template get<Number>());
    } else if (json.is_number_unsigned()) fits = std::in_range<Number>(json.template get<uint64_t>());
    else if (json.is_number_integer()) fits = std::in_range<Number>(json.template get<int64_t>());
    if (!fits) throw std::invalid_argument("A stored value is not a number of the expected kind");
    return json.template get<Number>();
}

/// Reads a member of an object, and leaves the value alone when there is no such member.
template <class Number, class Json>
void ReadJsonNumber(const Json& object, const char* key, Number& value) {
    if (object.contains(key)) value = JsonNumber<Number>(object[key]);
}
