#pragma once

#include "Scripts/Game/Projectiles/AimedBullet.h"

namespace Qorbel::Lumvark::Gameplay {

/// Flies straight at its target and hits whatever it touches on the way. It ends quietly when the target is gone.
class HomingBullet : public AimedBullet {
public:
    void Move() override;
    Task<> DealEffect() override;
    void OnDrawGizmos() override;

protected:
    void SetOut() override;
};

/// A ranged enemy's shot.
class DistanceZombieBullet : public HomingBullet {};

/// A summoner's shot.
class SummonerBullet : public HomingBullet {};

}  // namespace Qorbel::Lumvark::Gameplay
