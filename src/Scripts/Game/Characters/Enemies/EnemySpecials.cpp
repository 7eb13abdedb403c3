#include "Scripts/Game/Characters/Enemies/EnemySpecials.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Game/Factory/Arrivals.h"
#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Global/Utilities/Skeletons.h"

namespace Qorbel::Lumvark::Gameplay {

Task<> SplitDeath(Pin<Character> unit) {
    unit->ReportDeath();
    unit->ShowDeath();
    co_await CastSkill(unit);
    Destroy(unit);
}

Task<> CastSkill(Pin<Character> unit) {
    std::vector<Task<Ref<Skill>>> skills;
    for (const SheetRef<SkillRow>& row : unit->Data().Skills)
        skills.push_back(Factory::Current().CreateSkill(*row, unit));
    // A failure must not keep the unit on the field: it could never die again, and the wave would never end.
    co_await Arrivals(std::move(skills));
}

void Flinch(const Character& unit) {
    if (!unit.Anim()) return;
    Utilities::Play(*unit.Anim(), 0, AnimNames::TAKE_DMG, false);
    Utilities::ThenPlay(*unit.Anim(), 0, AnimNames::MOVE, true);
}

void BackAway(Character& unit, Ref<Character> core) {
    if (core)
        Tweens::Move(unit.GetTransform(), unit.Position() + 2.f * Normalized(unit.Position() - core->Position()), 1);
}

}  // namespace Qorbel::Lumvark::Gameplay
