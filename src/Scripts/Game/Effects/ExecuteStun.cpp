/*
 * Switches a unit or the engine off for a time and shows a visual at its position. The stun starts
 * before the visual is requested, so it does not wait for loading. When the time is up, everything
 * is switched on again and the component is removed.
 */
#include "Scripts/Game/Effects/ExecuteStun.h"

#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Game/Characters/Train/Engine.h"
#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/Skills/Skill.h"
#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {

Task<> ExecuteStun::Initialize(StatTable stats) {
    curStats = {{DURATION, stats.At(DURATION)}};
    Stun(true);
    vfx = co_await Factory::Current().CreateVFX(TravuneAddr::VFX_STUN, Position());
    // If the stun ended during loading, `OnDestroy` ran before this visual was stored, so it is
    // removed here.
    if (IsDestroyed()) Destroy(vfx);
}

void ExecuteStun::Stun(bool on) const {
    // The engine is not a `Character`, so it has its own branch.
    if (const Ref<Engine> engine = GetComponent<Engine>()) return engine->SetEnabled(!on);
    const Ref<Character> unit = GetComponent<Character>();
    if (!unit) return;
    unit->SetEnabled(!on);
    for (const Ref<Weapon>& weapon : unit->Weapons()) weapon->SetEnabled(!on);
    for (const Ref<Skill>& skill : unit->Skills()) skill->SetEnabled(!on);
}

void ExecuteStun::DurationCountdown() {
    curStats.Add(DURATION, -Time::Delta());
    if (curStats.Get(DURATION) > 0) return;
    Stun(false);
    RemoveComponent(this);
}

void ExecuteStun::OnDestroy() { Destroy(vfx); }

}  // namespace Qorbel::Lumvark::Gameplay
