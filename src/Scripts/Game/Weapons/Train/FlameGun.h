#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Scripts/Game/Weapons/Train/GunRig.h"

namespace Qorbel::Lumvark::Gameplay {

/// Breathes fire outward from its wagon whenever its cooldown allows, and roars for as long as a flame burns.
class FlameGun : public Weapon {
public:
    Aim Sends() const override { return Aim::Along; }
    void PlayFireSFX();

    void Declare(Fields& fields) override;
    void OnValidate() override { rig.CheckAttack(); }
    void OnEnable() override;
    void OnDisable() override;
    void ExecuteUpdate() override;
    void StartFire() override;
    void Fire() override;

private:
    void OnMounted() override;
    Task<> SpawnProjectitle();
    void StopFireSFX();
    void OnGamePause() { StopFireSFX(); }
    void OnGameResume() { PlayFireSFX(); }

    GunRig rig;
    Ref<Transform> fireTransform;
    Volley projectiles;
    /// The gun's fixed rotation on its wagon.
    Vec3 eulerAngles{0, 0, -90};
    Ref<AudioSource> fireAudioSource;
};

}  // namespace Qorbel::Lumvark::Gameplay
