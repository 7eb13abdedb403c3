#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// A sum that stops at the limits of an int, for counters whose stored value may be anything.
constexpr int SaturatingAdd(int64_t a, int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(a + b, Limits::min(), Limits::max()));
}
