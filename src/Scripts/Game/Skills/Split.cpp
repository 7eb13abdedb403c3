/*
 * Brings in minions at the place where a unit died. Initialize notes that place, then starts both
 * the summoning and the skill's own removal without waiting for either. Once the minions arrive,
 * the virtual Place sets them out.
 */
#include "Scripts/Game/Skills/Split.h"

#include "Platform/Render/Renderer.h"
#include "Scripts/Game/GameManager.h"

namespace Qorbel::Lumvark::Gameplay {

void DeathSkill::Initialize(const SkillRow& data, Character& unit) {
    Skill::Initialize(data, unit);
    // This must come before StartCast, since SummonMinions places by the noted position and never
    // asks the owner.
    ownerPos = unit.Position();
    GetTransform().SetParent(GameManager::Instance().GameContainer());
    StartCast();
    Leave().Forget();
}

Task<> DeathSkill::Leave() {
    co_await NextFrame();
    Destroy(this);
}

Task<> DeathSkill::SummonMinions() {
    const Minions minions = co_await SpawnMinions();
    // BossSplit::Place calls front(), so an empty list must not reach it.
    if (!minions.empty()) Place(minions, ownerPos, AwayFromCore(ownerPos));
}

void Split::Place(const Minions& minions, Vec3 where, Vec3 outward) const {
    for (const Ref<Character>& minion : minions)
        minion->GetTransform().SetPosition(where + outward + Vec3{Random::InsideUnitCircle(), 0});
}

void BossSplit::Place(const Minions& minions, Vec3 where, Vec3 outward) const {
    const auto widthOf = [](const Ref<Character>& minion) {
        const Ref<CharacterView> view = minion->View();
        return view && view->Render() ? view->Render()->Bounds().size.x : 3.f;
    };
    float total = 0;
    for (const Ref<Character>& minion : minions) total += widthOf(minion);
    // Three minions of width 2 around x = 10 have a total of 6, so the first centre is 10 - (6 -
    // 2) / 2 = 8, followed by 10 and 12.
    float x = where.x - (total - widthOf(minions.front())) / 2;
    for (const Ref<Character>& minion : minions) {
        minion->GetTransform().SetPosition(Vec3{x, where.y, where.z} + outward);
        x += widthOf(minion);
    }
}

}  // namespace Qorbel::Lumvark::Gameplay
