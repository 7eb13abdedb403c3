#pragma once

#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global::Utilities {

/// The point at `t` on the uniform Catmull-Rom segment from `p1` to `p2`.
Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

/// Turns the transform's x axis along `direction`, plus `offset` degrees. No direction changes nothing.
void LookAtDir(Transform& transform, Vec3 direction, float offset = 0);

}  // namespace Qorbel::Lumvark::Global::Utilities
