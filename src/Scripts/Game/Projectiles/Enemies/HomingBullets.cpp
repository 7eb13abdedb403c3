/*
 * Launches a bullet from its weapon on a straight homing course, and angles its effects away from
 * the contact found by the last sweep.
 */
#include "Scripts/Game/Projectiles/Enemies/HomingBullets.h"

#include "Platform/Render/DebugDraw.h"
#include "Scripts/Game/MovingStrategy/StraightMovingStrategy.h"
#include "Scripts/Game/Projectiles/Enemies/ImpactAngle.h"

namespace Qorbel::Lumvark::Gameplay {

void HomingBullet::SetOut() {
    MoveToWeapon();
    Launch(std::make_unique<StraightMovingStrategy>());
}

void HomingBullet::Move() {
    // The straight strategy dereferences its target unchecked, so a lost one must end the bullet
    // before the base Move runs.
    if (!transTarget) return Destroy(this);
    AimedBullet::Move();
}

Task<> HomingBullet::DealEffect() { return CreateEffects(Position(), AngleFromContact(*this, collisionTarget[0])); }

void HomingBullet::OnDrawGizmos() { DebugDraw::Circle(Position(), collisionRadius, Colors::Red); }

}  // namespace Qorbel::Lumvark::Gameplay
