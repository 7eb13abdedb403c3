#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

/// Below this a double rounds to a finite value of the type. The shortest text of a float's maximum reads a little
/// larger than it, and must still read back.
template <class Float>
double FiniteBound() {
    using Limits = std::numeric_limits<Float>;
    const double halfStep = std::ldexp(1.0, Limits::max_exponent - Limits::digits - 1);
    return static_cast<double>(Limits::max()) + halfStep;
}

/// A stored number as the given type. Throws where the JSON library would silently truncate or overflow.
template <class Number, class Json>
Number JsonNumber(const Json& json) {
    bool fits = false;
    if constexpr (std::is_same_v<Number, double>) fits = json.is_number() && std::isfinite(json.template get<double>());
    else if constexpr (std::is_floating_point_v<Number>)
        fits = json.is_number() && std::abs(json.template get<double>()) < FiniteBound<Number>();
    else if (json.is_number_unsigned()) fits = std::in_range<Number>(json.template get<uint64_t>());
    else if (json.is_number_integer()) fits = std::in_range<Number>(json.template get<int64_t>());
    if (!fits) throw std::invalid_argument("A stored value is not a number of the expected kind");
    return json.template get<Number>();
}

/// Reads a member of an object, and leaves the value alone when there is no such member.
template <class Number, class Json>
void ReadJsonNumber(const Json& object, const char* key, Number& value) {
    if (object.contains(key)) value = JsonNumber<Number>(object[key]);
}
