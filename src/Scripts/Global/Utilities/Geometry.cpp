#include "Scripts/Global/Utilities/Geometry.h"

#include "Platform/Tween/CurvePath.h"

namespace Qorbel::Lumvark::Global::Utilities {

Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) { return CatmullRom(t, p0, p1, p2, p3); }

void LookAtDir(Transform& transform, Vec3 direction, float offset) {
    if (SqrLength(direction) >= 1e-10f) transform.SetAngle(AngleOf(direction) + offset);
}

}  // namespace Qorbel::Lumvark::Global::Utilities
