/*
 * Reads keys in order of time and finds the value between the two keys around a moment.
 */
#include "Platform/Animation/KeyedCurve.h"

namespace Platform {

KeyedCurve::KeyedCurve(const JsonNode& list, size_t width, Blend blend) : blend(blend) {
    for (const JsonNode& item : list.Items()) {
        const std::vector<float> numbers = item.AsFloats(width + 1, width + 1);
        // Equal times are allowed and make a jump: at that time the later key already holds.
        if (!keys.empty() && numbers[0] < EndTime()) item.Fail("keys must be in order of time");
        // With a width of 1 both components get the same number.
        keys.push_back({numbers[0], {numbers[1], numbers.back()}});
    }
    if (keys.empty()) list.Fail("expected at least one key");
}

Vec2 KeyedCurve::At(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = *std::prev(after);
    if (after == keys.end() || blend == Blend::Step) return before.value;
    const float t = (time - before.time) / (after->time - before.time);
    // Smoothstep turns a `t` of 0.25 into about 0.16.
    return Lerp(before.value, after->value, blend == Blend::Linear ? t : t * t * (3 - 2 * t));
}

}  // namespace Platform
