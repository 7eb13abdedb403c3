#pragma once

#include <vector>

#include "Platform/Assets/Json.h"
#include "Platform/Core/Math.h"

namespace Platform {

/// One or two numbers over time, held before the first key and after the last.
class KeyedCurve {
public:
    enum class Blend { Smooth, Linear, Step };

    KeyedCurve() = default;
    /// Reads a list of `[time, value...]` keys with `width` values each, in order of time.
    KeyedCurve(const JsonNode& list, size_t width, Blend blend);

    bool IsEmpty() const { return keys.empty(); }
    /// This and `At` need at least one key.
    float EndTime() const { return keys.back().time; }
    Vec2 At(float time) const;

private:
    struct Key {
        float time;
        Vec2 value{0};
    };

    std::vector<Key> keys;
    Blend blend = Blend::Smooth;
};

}  // namespace Platform
