#pragma once

#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

/// The boss laser: one volley per attack, with a sound that lasts while a beam does.
class NewSplittingBossWeapon : public Weapon {
public:
    void PlayLaserSFX() const;

    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void ExecuteUpdate() override;
    std::string_view AskedAnimation() const override { return AnimNames::ATK; }
    void StartFire() override;
    void Fire() override;

private:
    void OnMounted() override;
    Task<> SpawnProjectitle(Ref<Character> aimedAt);
    void StopLaserSFX() const;
    void OnGamePause() { StopLaserSFX(); }
    void OnGameResume() { PlayLaserSFX(); }

    Ref<Transform> fireTransform;
    Volley projectiles;
    bool hasSpawnedAttack = false;
};

}  // namespace Qorbel::Lumvark::Gameplay
