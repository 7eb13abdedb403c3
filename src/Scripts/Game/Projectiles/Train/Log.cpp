/*
 * Sends a log straight along its direction and collects what a box cast ahead of it meets. Launch
 * comes after the base set-up, because it asks the weapon for the layers to hit.
 */
#include "Scripts/Game/Projectiles/Train/Log.h"

#include "Scripts/Game/MovingStrategy/StraightMovingStrategy.h"
#include "Scripts/Global/Utilities/Geometry.h"

namespace Qorbel::Lumvark::Gameplay {

void Log::Declare(Fields& fields) {
    Projectile::Declare(fields);
    fields.Add("baseCollisionRange", baseCollisionRange);
    fields.Add("trailRenderer", trailRenderer);
}

void Log::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) {
    Projectile::Initialize(data, std::move(weapon), direction);
    Utilities::LookAtDir(GetTransform(), dir, -90);
    Launch(std::make_unique<StraightMovingStrategy>());
}

void Log::OnAtkZoneModified() {
    Projectile::OnAtkZoneModified();
    // The default base of 0.3 by 0.1 becomes 0.6 by 0.2 at a zone of 2.
    collisionRange = baseCollisionRange * Zone();
    for (const Ref<TrailRenderer>& trail : trailRenderer)
        if (trail) trail->widthMultiplier *= Zone();
}

bool Log::WasCollision() {
    CastHit collisionTargets[20];
    // The box turns with the log and covers this frame's step; one test can note up to 20 hits.
    const int count = Physics::BoxCast(Position(), collisionRange, GetTransform().Angle(), dir, StepLength(),
                                       collisionTargets, targetLayer);
    return NoteHits(std::span(collisionTargets).first(count));
}

}  // namespace Qorbel::Lumvark::Gameplay
