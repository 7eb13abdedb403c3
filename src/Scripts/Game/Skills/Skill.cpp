/*
 * Gives the enemies' skills a common set-up, a way to spawn the minions of their row and the
 * direction away from the core. Derived skills run Skill::Initialize before their own steps,
 * because Data() throws until SetData has been called.
 */
#include "Scripts/Game/Skills/Skill.h"

#include "Platform/Render/Renderer.h"
#include "Scripts/Game/Factory/Arrivals.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"

namespace Qorbel::Lumvark::Gameplay {

void Skill::Declare(Fields& fields) { fields.Add("view", view); }

void Skill::Initialize(const SkillRow& data, Character& unit) {
    SetData(data);
    owner = unit;
    SetCurStats(data.BaseStats);
    GetObject().SetName(data.Name + "_" + unit.GetObject().Name());
}

Task<Skill::Minions> Skill::SpawnMinions() {
    const Ref<Spawner> spawner = LevelController::Current().Spawner();
    std::vector<Task<Ref<Character>>> spawns;
    // The owner is dereferenced only here, while the tasks are gathered and before the wait for
    // them.
    for (const auto& row : Data().NewCharacter.News)
        spawns.push_back(spawner->SpawnCharacter(*row, owner->LevelFlatStats(), owner->LevelMultiplierStats()));

    // One failure must not strand the others far off the field, where they would hold the wave open.
    co_return co_await Arrivals(std::move(spawns));
}

Vec3 Skill::AwayFromCore(Vec3 point) { return Normalized(point - LevelController::Current().Core()->Position()); }

}  // namespace Qorbel::Lumvark::Gameplay
