/*
 * Fires a salvo of rockets one after another at remembered targets. An update tries to start an
 * attack and then turns the launcher to the first target; the attack event calls `Fire`, which
 * starts the salvo as a coroutine. `randomTargets` is shared by all three steps.
 */
#include "Scripts/Game/Weapons/Train/Rocket.h"

#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/Projectiles/Projectile.h"
#include "Scripts/Global/Audio/AudioManager.h"

namespace Qorbel::Lumvark::Gameplay {

void Rocket::Declare(Fields& fields) {
    Weapon::Declare(fields);
    rig.Declare(fields);
}

void Rocket::OnMounted() {
    rig.Hook(*this);
    Weapon::OnMounted();
}

void Rocket::ExecuteUpdate() {
    Weapon::ExecuteUpdate();
    LookAtTarget();
}

void Rocket::StartFire() {
    if (!IsReady()) return;
    // Only empty slots are searched for, so a remembered target is kept until its reference
    // empties. With no first target the cooldown is not restarted, and the next update searches
    // again.
    for (Ref<Character>& slot : randomTargets)
        if (!slot) slot = Search();
    if (!randomTargets[0]) return;
    rig.PlayAttack();
    RestartCooldown();
}

void Rocket::Fire() {
    SpawnProjectitle().Forget();
    rig.QueueMove();
}

Task<> Rocket::SpawnProjectitle() {
    const Vec3 origin = Position();
    if (!ProjectilePattern()) co_return;
    if (auto* circle = dynamic_cast<CirclePattern*>(ProjectilePattern())) circle->SetRadius(0.5f);
    const std::vector<const ProjectileRow*> rows = CurProjectiles();  // a perk may change them during the salvo
    const std::vector<Vec3> points =
        ProjectilePattern()->CreatePattern(origin, GetTransform().EulerAngles(), static_cast<int>(rows.size()));

    size_t slot = 0;
    // Checked on every pass because the weapon may be destroyed during the waits below.
    for (size_t i = 0; i < rows.size() && !IsDestroyed(); ++i) {
        AudioManager::Instance().PlayAudio(AudioClipType::Rocket_Fire);
        Ref<Projectile> rocket;
        try {
            rocket = co_await Factory::Current().CreateProjectile(*rows[i], this, randomTargets[slot], origin);
        } catch (const ContentError&) {
            LogException();
        }
        if (!rocket) continue;
        if (i < points.size()) rocket->GetTransform().SetPosition(points[i]);
        // Wraps around the five slots: seven rockets take slots 0, 1, 2, 3, 4, 0, 1. A rocket that
        // was not created skips this line, so the next row gets its target.
        slot = (slot + 1) % randomTargets.size();
        co_await DelayFrames(4);
    }
}

}  // namespace Qorbel::Lumvark::Gameplay
