#pragma once

#include <vector>

#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global::Utilities {

/// The point at `t` on the uniform Catmull-Rom segment from `p1` to `p2`.
Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

/// Turns the transform's x axis along `direction`, plus `offset` degrees. No direction changes nothing.
void LookAtDir(Transform& transform, Vec3 direction, float offset = 0);

/// `count` points, `step` apart, centred on `origin`.
std::vector<Vec3> CenteredRow(Vec3 origin, Vec3 step, int count);

}  // namespace Qorbel::Lumvark::Global::Utilities
