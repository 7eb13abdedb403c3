/*
 * Throws a shell along a parabola, reports contacts on the way and ends it on landing. Both
 * Initialize forms finish in Throw, which gives the arc a callback; arrival then plays the effects
 * and destroys the shell. Contact filtering is left to the probe, whose radius follows the attack
 * zone.
 */
#include "Scripts/Game/Projectiles/Carriages/ExplosionBullet.h"

#include "Scripts/Game/MovingStrategy/ParabolaMovingStrategy.h"
#include "Scripts/Global/Audio/AudioManager.h"
#include "Scripts/Global/Utilities/Geometry.h"

namespace Qorbel::Lumvark::Gameplay {

void ExplosionBullet::Declare(Fields& fields) {
    Projectile::Declare(fields);
    fields.Add("baseCollisionRadius", probe.baseCollisionRadius);
}

void ExplosionBullet::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Transform> aimedAt) {
    Projectile::Initialize(data, std::move(weapon), aimedAt);
    Throw();
}

void ExplosionBullet::Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) {
    Projectile::Initialize(data, std::move(weapon), aimedAt);
    if (target) transTarget = target->GetTransform();
    Throw();
}

void ExplosionBullet::Throw() {
    // The arc reports the arrival at every step until the shell is gone, but a shell lands once.
    const auto onArrival = [this] {
        // The exchange returns the old flag, so only the first call passes, even while the effects
        // are still being awaited.
        if (!std::exchange(arrived, true)) OnMoveComplete().Forget();
    };
    // The random height varies the arcs; a negative one sags below the straight line.
    Launch(std::make_unique<ParabolaMovingStrategy>(onArrival, Random::Range(-1.5f, 1.5f)));
}

void ExplosionBullet::OnAtkZoneModified() {
    Projectile::OnAtkZoneModified();
    probe.collisionRadius = probe.baseCollisionRadius * Zone();
}

bool ExplosionBullet::WasCollision() {
    const auto hits = Sweep(Position(), probe.collisionRadius, probe.collisionTarget);
    // The probe remembers the collider before NoteHits runs, so a repeated contact never reaches
    // NoteHits.
    return probe.IsNewContact(hits) && NoteHits(hits);
}

void ExplosionBullet::Move() {
    if (!MovingStrategy()) return;
    // The arc reads the transform only until its end point is fixed, so the shell does not home
    // in.
    MovingStrategy()->Move(GetTransform(), transTarget, GetStatValue(MOVE_SPEED));
    Utilities::LookAtDir(GetTransform(), MovingStrategy()->MovementDirection());
}

Task<> ExplosionBullet::DealEffect() {
    // The sound belongs to the effects: a shell without any lands silently.
    if (!CurEffects().empty()) AudioManager::Instance().PlayAudio(AudioClipType::Explosion);
    return CreateEffects(Position());
}

void ExplosionBullet::DealDamage() {
    if (!struck.empty()) Strike(struck.front());
}

Task<> ExplosionBullet::OnMoveComplete() {
    // The shell is kept until its effects have finished, and destroyed only then.
    co_await DealEffect();
    Destroy(this);
}

}  // namespace Qorbel::Lumvark::Gameplay
