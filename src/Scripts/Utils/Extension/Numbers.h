#pragma once

#include <span>

/// Small operations on numbers.
namespace Games::Scripts::Utils::Extension::GameExtension {

/// 1 or -1.
int RandomDau();
/// The same direction in [0, 360).
float Clamp0360(float degrees);
/// The index of the closest element, the first of equals; 0 when there is none.
int Nearest(std::span<const float> values, float target);
/// The sum of the first `count` elements; 0 when there are fewer.
int SumRange(std::span<const int> values, int count);

}  // namespace Games::Scripts::Utils::Extension::GameExtension

namespace Games::Scripts::Utils::Extension::GameUtils {

/// The last index whose value is at least `target`, or -1.
int GetMaxIndexHasValue(std::span<const int> values, int target);

}  // namespace Games::Scripts::Utils::Extension::GameUtils
