#pragma once

#include <array>

#include "Scripts/Game/Weapons/Train/GunRig.h"

namespace Qorbel::Lumvark::Gameplay {

/// The rocket launcher: remembers five targets and sends a salvo at them in turn.
class Rocket : public Weapon {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override { rig.CheckAttack(); }
    void ExecuteUpdate() override;
    void StartFire() override;
    void Fire() override;

private:
    void OnMounted() override;
    /// The launcher is drawn pointing up.
    void LookAtTarget() const { LookAt(randomTargets[0], -90); }
    Task<> SpawnProjectitle();

    GunRig rig;
    std::array<Ref<Character>, 5> randomTargets;
};

}  // namespace Qorbel::Lumvark::Gameplay
