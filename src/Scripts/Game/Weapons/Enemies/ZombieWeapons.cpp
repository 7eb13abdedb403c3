/*
 * Turns an acquired target into an animation request; the shots themselves come later, through
 * Fire. The basic and boss weapons share AttackPos as their mount point, and the boss weapon also
 * chooses between two animations.
 */
#include "Scripts/Game/Weapons/Enemies/ZombieWeapons.h"

#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Game/Characters/Enemies/Zombies.h"
#include "Scripts/Global/Utilities/Skeletons.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

/// The fists of an owner that has them.
Vec3 AttackPos(const Character& owner) {
    const auto* boss = dynamic_cast<const BigZombie*>(&owner);
    // Any owner but a BigZombie gets the zero offset, so both MountPoint overrides return a value
    // for every owner.
    return boss ? boss->GetAttackPos()->LocalPosition() : Vec3{0};
}

}  // namespace

std::optional<Vec3> ZombieBasicWeapon::MountPoint(const Character& owner) const { return AttackPos(owner); }

void ZombieBasicWeapon::StartFire() {
    if (AcquireTarget()) RequestAttack(AskedAnimation());
}

void ZombieStunWeapon::Declare(Fields& fields) {
    Weapon::Declare(fields);
    fields.Add("flashlight", flashlight);
}

void ZombieStunWeapon::StartFire() {
    if (AcquireTarget()) RequestAttack(AskedAnimation());
}

void ZombieStunWeapon::Fire() {
    if (flashlight) flashlight->Play();
    CreateVolley(Target(), Position()).Forget();
}

std::optional<Vec3> BigBossEnemyWeapon::MountPoint(const Character& owner) const { return AttackPos(owner); }

void BigBossEnemyWeapon::StartFire() {
    if (!AcquireTarget()) return;
    const Ref<SkeletonAnimation> anim = Owner()->Anim();
    // An owner without a skeleton or a second animation leaves here, and atkIndex does not
    // advance.
    if (!anim || !Utilities::IsHaveAnimation(*anim, AnimNames::ATK2)) return RequestAttack(AskedAnimation());
    // Wrapped before use, the index stays small: 0 asks for the first attack and becomes 1, 1 asks
    // for ATK2 and becomes 2, and 2 wraps to 0.
    atkIndex %= 2;
    RequestAttack(atkIndex++ == 1 ? AnimNames::ATK2 : AskedAnimation());
}

}  // namespace Qorbel::Lumvark::Gameplay
