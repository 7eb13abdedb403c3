/*
 * Runs track zones that act on wagons within a radius and then rest. Each update serves first and
 * counts down afterwards; Serve, supplied by the derived zone, does the work and returns the
 * length of the rest. Buff zones start or stack a stat component on the wagon, while core zones
 * act on the core once per wagon served.
 */
#include "Scripts/Game/PathPerks/Zones.h"

#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Game/Characters/Core/CoreCity.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Game/PathPerks/ExecuteModifyStats.h"

namespace Qorbel::Lumvark::Gameplay::PathPerks {
namespace {

CoreCity& Core() { return *LevelController::Current().Core().As<CoreCity>(); }

}  // namespace

void Zone::Declare(Fields& fields) {
    fields.Require("triggerRadius", triggerRadius);
    fields.Add("triggerVfx", triggerVfx);
}

void Zone::ExecuteUpdate() {
    ServeWagons();
    Countdown();
}

void Zone::ServeWagons() {
    // Checked once, before the loop, so the rest set by the first wagon does not shut out the
    // others in the same pass. With no wagon in range the cooldown stays spent and the zone tries
    // again next update.
    if (cooldown > 0) return;
    for (const Ref<Character>& wagon : LevelController::Current().Spawner()->Carriages()) {
        if (glm::distance(wagon->Position(), Position()) > triggerRadius) continue;
        cooldown = Serve(*wagon);
        for (const Ref<ParticleSystem>& effect : triggerVfx)
            if (effect) effect->Play();
    }
}

void Zone::Countdown() {
    if (cooldown > 0) cooldown -= Time::Delta();
}

void BuffZone::Declare(Fields& fields) {
    Zone::Declare(fields);
    fields.Require("effectId", effectId);
    fields.Add("vfx", vfx);
}

void BuffZone::OnEnable() {
    // Looked up before the base class joins the update pass, because Serve dereferences it.
    effectData = &GameManager::Instance().SheetGameData().Effects.At(effectId);
    Zone::OnEnable();
}

float BuffZone::Serve(Character& wagon) {
    if (vfx) vfx->Play();
    const Ref<ExecuteModifyStats> running = wagon.GetComponent<ExecuteModifyStats>();
    // An expired component has already cleared its bonuses, so the wagon gets a fresh one with a
    // full duration.
    if (running && !running->IsOver()) running->Stack(*effectData);
    else wagon.GetObject().AddComponent<ExecuteModifyStats>()->Initialize(*effectData);
    return effectData->BaseStats.At(DEAL_INTERVAL);
}

void CoreZone::Declare(Fields& fields) {
    Zone::Declare(fields);
    fields.Require("value", value);
}

float HPRegen::Serve(Character&) {
    // Called for each wagon in range: with a value of 5, three wagons make three calls of 0.05 in
    // one pass.
    Core().RegenHP(Share());
    return BASE_COOLDOWN;
}

float ShieldCreator::Serve(Character&) {
    Core().CreateShield(Share());
    return BASE_COOLDOWN;
}

}  // namespace Qorbel::Lumvark::Gameplay::PathPerks
