#pragma once

#include "Scripts/Game/Weapons/Train/GunRig.h"

namespace Qorbel::Lumvark::Gameplay {

/// A gun that faces its target and fires straight at it on its skeleton's "Attack" event.
class BarrelGun : public Weapon {
public:
    Aim Sends() const override { return Aim::Along; }
    void Declare(Fields& fields) override;
    void OnValidate() override { rig.CheckAttack(); }
    void ExecuteUpdate() override;
    void StartFire() override;
    void Fire() override;

protected:
    explicit BarrelGun(AudioClipType sound) : sound(sound) {}

    void OnMounted() override;
    virtual void OnAttackStarted() {}

private:
    void LookAtTarget() const { LookAt(Target()); }
    Vec3 GetProjectilePos() const;
    Task<> SpawnProjectitle(Ref<Character> aimedAt);

    GunRig rig;
    AudioClipType sound;
};

}  // namespace Qorbel::Lumvark::Gameplay
