#pragma once

#include "common/Prelude.h"

/// Directions, throws and lines.
namespace Games::Scripts::Utils::Extension::GameUtils {

/// The rotation that turns the z axis along `forward` and keeps y as upright as it can; none for a zero vector.
Quat LookRotation(Vec3 forward);
/// The look rotation along `p1 - p2` with only its y (or z) and w parts kept. It is not normalised.
Quat ToRotationY(Vec3 p1, Vec3 p2);
Quat ToRotationZ(Vec3 p1, Vec3 p2);

/// The speed at which a throw must leave to peak at `maxHeight` and land after `time`.
float GetStartVo(Vec3 start, Vec3 end, float gravity, float maxHeight, float time);

/// Where the endless lines through the two pairs of points cross; zero, and not `found`, when they are parallel.
Vec2 GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2, bool& found);

}  // namespace Games::Scripts::Utils::Extension::GameUtils
