#pragma once

#include "Scripts/Game/Projectiles/AimedBullet.h"

namespace Qorbel::Lumvark::Gameplay {

/// A shell that arcs toward its target and sets its effects off on what it touches and where it lands.
class ExplosionBullet : public AimedBullet {
public:
    Task<> DealEffect() override;

private:
    void SetOut() override;
    Task<> OnMoveComplete();

    bool arrived = false;
};

}  // namespace Qorbel::Lumvark::Gameplay
