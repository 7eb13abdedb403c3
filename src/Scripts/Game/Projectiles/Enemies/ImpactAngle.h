#pragma once

#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// The angle, in degrees, from a contact point out to the shot that touched it.
inline float AngleFromContact(const Projectile& shot, const CastHit& contact) {
    return AngleOf(Normalized(Vec2(shot.Position()) - contact.point));
}

/// The angle from the nearest thing that the shot could hit within `radius`; 0 when there is none.
inline float GetAngleCollision(const Projectile& shot, float radius, Vec3 dir) {
    CastHit nearest[1];
    const float step = shot.GetStatValue(MOVE_SPEED) * Time::Delta();
    return Physics::CircleCast(shot.Position(), radius, dir, step, nearest, shot.HittableLayers()) > 0
               ? AngleFromContact(shot, nearest[0])
               : 0;
}

}  // namespace Qorbel::Lumvark::Gameplay
