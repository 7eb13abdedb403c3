#include "Scripts/Utils/Extension/Numbers.h"

#include <numeric>

#include "common/Prelude.h"

namespace Games::Scripts::Utils::Extension::GameExtension {

int RandomDau() { return Random::Range(0, 2) == 0 ? 1 : -1; }

float Clamp0360(float degrees) {
    float angle = std::fmod(degrees, 360.f);
    if (angle < 0) angle += 360;
    // A tiny negative angle rounds up to a full turn, and a whole negative turn leaves -0.
    return angle == 360 || angle == 0 ? 0.f : angle;
}

int Nearest(std::span<const float> values, float target) {
    const auto nearest = std::ranges::min_element(values, {}, [&](float value) { return std::abs(value - target); });
    return static_cast<int>(nearest - values.begin());
}

int SumRange(std::span<const int> values, int count) {
    if (count < 0 || count > std::ssize(values)) return 0;
    return std::accumulate(values.begin(), values.begin() + count, 0);
}

}  // namespace Games::Scripts::Utils::Extension::GameExtension

namespace Games::Scripts::Utils::Extension::GameUtils {

int GetMaxIndexHasValue(std::span<const int> values, int target) {
    int index = static_cast<int>(values.size()) - 1;
    while (index >= 0 && values[index] < target) --index;
    return index;
}

}  // namespace Games::Scripts::Utils::Extension::GameUtils
