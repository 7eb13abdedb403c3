#pragma once

#include "Platform/Physics/Physics.h"
#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// A round shot that faces its way to a target. It touches one collider at a time, and never the same one twice in a
/// row.
class AimedBullet : public Projectile {
public:
    using Projectile::Initialize;
    bool Takes(Aim aim) const override { return aim == Aim::AtUnit; }
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Transform> aimedAt) override;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Ref<Character> aimedAt) override;
    bool WasCollision() override;
    void Move() override;
    void DealDamage() override;
    void Declare(Fields& fields) override;

protected:
    /// The set-up that both target forms end in.
    virtual void SetOut() = 0;

    float collisionRadius = 0;
    CastHit collisionTarget[1];

private:
    void OnAtkZoneModified() override;

    float baseCollisionRadius = 0.1f;
    Ref<Collider> oldCollision;
};

}  // namespace Qorbel::Lumvark::Gameplay
