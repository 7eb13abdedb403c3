/*
 * Drives the skeleton and muzzle flash that guns share, and turns the skeleton's attack event into
 * a call of the weapon's `Fire`.
 */
#include "Scripts/Game/Weapons/Train/GunRig.h"

#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Global/Utilities/Skeletons.h"

namespace Qorbel::Lumvark::Gameplay {

void GunRig::Declare(Fields& fields) {
    fields.Add("flashLight", flashLight);
    fields.Add("anim", anim);
}

void GunRig::CheckAttack() const {
    if (anim && !anim->HasAnimation(AnimNames::ATK))
        CheckField(false, "anim", anim->SkeletonFile() + " has no animation \"Attack\"");
}

void GunRig::Flash() const {
    if (flashLight) flashLight->Play();
}

// Plays once on track 0, the track on which `QueueMove` lines up the looping move animation.
void GunRig::PlayAttack(bool force) const {
    if (anim) Utilities::Play(*anim, 0, AnimNames::ATK, false, force);
}

void GunRig::QueueMove() const {
    if (anim) Utilities::ThenPlay(*anim, 0, AnimNames::MOVE, true);
}

void GunRig::Hook(Weapon& weapon) const {
    // Without a skeleton no event comes, so a gun that relies on this hook never gets its `Fire`
    // call.
    if (!anim) return;
    Utilities::OnEvent(*anim, weapon, [&weapon](std::string_view name) {
        if (name == OsvarEventName::ATK) weapon.Fire();
    });
}

void GunRig::Unhook(const Weapon& weapon) const {
    if (anim) anim->Event.Disconnect(weapon);
}

}  // namespace Qorbel::Lumvark::Gameplay
