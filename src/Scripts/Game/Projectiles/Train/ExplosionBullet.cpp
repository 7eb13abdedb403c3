#include "Scripts/Game/Projectiles/Train/ExplosionBullet.h"

#include "Scripts/Game/MovingStrategy/ParabolaMovingStrategy.h"
#include "Scripts/Global/Audio/AudioManager.h"

namespace Qorbel::Lumvark::Gameplay {

void ExplosionBullet::SetOut() {
    // The arc reports the arrival at every step until the shell is gone, but a shell lands once.
    const auto onArrival = [this] {
        if (!std::exchange(arrived, true)) OnMoveComplete().Forget();
    };
    Launch(std::make_unique<ParabolaMovingStrategy>(onArrival, Random::Range(-1.5f, 1.5f)));
}

Task<> ExplosionBullet::DealEffect() {
    if (!CurEffects().empty()) AudioManager::Instance().PlayAudio(AudioClipType::Explosion);
    return CreateEffects(Position());
}

Task<> ExplosionBullet::OnMoveComplete() {
    co_await DealEffect();
    Destroy(this);
}

}  // namespace Qorbel::Lumvark::Gameplay
