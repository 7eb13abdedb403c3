/*
 * Fires whenever it is ready, with no target and a zero direction, then spreads the disks evenly
 * around a circle by their start angles.
 */
#include "Scripts/Game/Weapons/Train/DiskGun.h"

#include "Scripts/Game/Projectiles/Train/Disk.h"

namespace Qorbel::Lumvark::Gameplay {

void DiskGun::Declare(Fields& fields) {
    Weapon::Declare(fields);
    rig.Declare(fields);
}

void DiskGun::StartFire() {
    if (!IsReady()) return;
    rig.Flash();
    SpawnProjectitle().Forget();
    RestartCooldown();
}

void DiskGun::OnPerkAdded() {
    Weapon::OnPerkAdded();
    cooldown = 0;
}

Task<> DiskGun::SpawnProjectitle() {
    const Volley volley = co_await CreateVolley(Vec3{0}, Position());
    const float first = Random::Range(0, 180);
    // With three disks and a random first of 30, the angles are 30, 150 and 270.
    for (size_t i = 0; i < volley.size(); ++i)
        if (const Ref<Disk> disk = volley[i].As<Disk>()) disk->SetStartAngle(i * 360.f / volley.size() + first);
}

}  // namespace Qorbel::Lumvark::Gameplay
