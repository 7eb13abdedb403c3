/*
 * Tries a cast at every update and succeeds once the cooldown has run out and a target is found.
 * StartCast only hands the request to the owner; the minions come from Cast.
 */
#include "Scripts/Game/Skills/Summon.h"

#include "Scripts/Game/CombatRules.h"

namespace Qorbel::Lumvark::Gameplay {

void Summon::Initialize(const SkillRow& data, Character& unit) {
    Skill::Initialize(data, unit);
    SetTargetingStrategy(Utilities::GetTargetingStrategy(*this, data.TargetStrategy));
    GetTransform().SetParent(unit.GetTransform());
    GetTransform().SetLocalPosition(Vec3{0});
}

void Summon::OnDisable() {
    Skill::OnDisable();
    if (Owner()) lastOwnerPos = Owner()->Position();
}

void Summon::ExecuteUpdate() {
    if (cooldown >= 0) cooldown -= Time::Delta();
    StartCast();
}

void Summon::StartCast() {
    if (cooldown > 0 || !TargetingStrategy()) return;
    target = TargetingStrategy()->FindTarget(*Owner(), CurStats().At(ATK_RANGE), Data().TargetFaction);
    if (!target) return;
    Owner()->OnCastSkill(SkillInfo(AskedAnimation(), this));
    // The cooldown starts with the request, not with the minions' arrival. A search without a
    // target returns earlier, so the next update tries again.
    cooldown = CurStats().At(COOLDOWN);
}

Task<> Summon::SummonMinions() {
    const Minions minions = co_await SpawnMinions();
    const Vec3 caster = Owner() ? Owner()->Position() : lastOwnerPos;
    const Vec3 behind = caster + 2.f * AwayFromCore(caster);
    // The offsets run -1, 0, 1, which centres a group of three behind the caster.
    for (size_t i = 0; i < minions.size(); ++i)
        minions[i]->GetTransform().SetPosition({behind.x + (i - 1.f), behind.y, 0});
}

}  // namespace Qorbel::Lumvark::Gameplay
