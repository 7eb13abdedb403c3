#pragma once

#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

/// The skeleton and the muzzle flash of a wagon's gun. Either may be absent, and is then skipped.
struct GunRig {
    void Declare(Fields& fields);
    /// For a gun that plays an attack: refuses a skeleton that has none.
    void CheckAttack() const;

    void Flash() const;
    /// Unless forced, an attack that is still playing is left alone.
    void PlayAttack(bool force = false) const;
    void QueueMove() const;
    /// Has the skeleton's "Attack" event fire the weapon, or no longer.
    void Hook(Weapon& weapon) const;
    void Unhook(const Weapon& weapon) const;

    Ref<ParticleSystem> flashLight;
    Ref<SkeletonAnimation> anim;
};

}  // namespace Qorbel::Lumvark::Gameplay
