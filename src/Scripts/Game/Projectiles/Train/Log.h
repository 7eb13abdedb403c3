#pragma once

#include <vector>

#include "Platform/Render/TrailRenderer.h"
#include "Scripts/Game/Projectiles/Projectile.h"

namespace Qorbel::Lumvark::Gameplay {

/// Rolls straight ahead and hits everything across its width. It is drawn pointing up.
class Log : public Projectile {
public:
    bool Takes(Aim aim) const override { return aim == Aim::Along; }
    using Projectile::Initialize;
    void Initialize(const ProjectileRow& data, Pin<Weapon> weapon, Vec3 direction) override;
    bool WasCollision() override;
    void Declare(Fields& fields) override;

private:
    void OnAtkZoneModified() override;

    Vec2 baseCollisionRange{0.3f, 0.1f};
    std::vector<Ref<TrailRenderer>> trailRenderer;
    Vec2 collisionRange{0};
};

}  // namespace Qorbel::Lumvark::Gameplay
