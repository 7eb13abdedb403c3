#include "Scripts/Game/Weapons/Enemies/ZombieWeapons.h"

#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Game/Characters/Enemies/Zombies.h"
#include "Scripts/Global/Utilities/Skeletons.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

void MoveToAttackPos(const Weapon& weapon) {
    const BigZombie* boss = weapon.Owner()->As<BigZombie>();
    weapon.GetTransform().SetLocalPosition(boss ? boss->GetAttackPos()->LocalPosition() : Vec3{0});
}

}  // namespace

void ZombieBasicWeapon::OnMounted() { MoveToAttackPos(*this); }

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

void BigBossEnemyWeapon::OnMounted() { MoveToAttackPos(*this); }

void BigBossEnemyWeapon::StartFire() {
    if (!AcquireTarget()) return;
    const Ref<SkeletonAnimation> anim = Owner()->Anim();
    if (!anim || !Utilities::IsHaveAnimation(*anim, AnimNames::ATK2)) return RequestAttack(AskedAnimation());
    atkIndex %= 2;
    RequestAttack(atkIndex++ == 1 ? AnimNames::ATK2 : AskedAnimation());
}

}  // namespace Qorbel::Lumvark::Gameplay
