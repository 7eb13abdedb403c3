#include "Scripts/Game/Characters/Enemies/EnemySpecials.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Global/Utilities/Skeletons.h"

namespace Qorbel::Lumvark::Gameplay {

Task<> SplitDeath(Pin<Character> unit) {
    unit->ReportDeath();
    unit->ShowDeath();
    try {
        co_await CastSkill(unit);
    } catch (const ContentError&) {
        LogException();  // left on the field it could never die again, and the wave would never end
    }
    Destroy(unit);
}

Task<> CastSkill(Pin<Character> unit) {
    co_await WhenAll(unit->Data().Skills,
                     [&](const SheetRef<SkillRow>& skill) { return Factory::Current().CreateSkill(*skill, unit); });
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
