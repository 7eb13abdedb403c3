/*
 * Steers one enemy on behalf of its unit. Begin picks the way of walking and finds the core, and
 * ChooseShortestRange picks the weapon whose target decides when to stop. Move then uses both,
 * while damage and animation requests come in separately. The traits choose between the variants,
 * and requests are written back into the unit, where its skeleton's events find them.
 */
#include "Scripts/Game/Characters/Enemies/EnemyConduct.h"

#include "Scripts/Game/Factory/Factory.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/MovingStrategy/StraightMovingStrategy.h"
#include "Scripts/Game/Weapons/Weapon.h"
#include "Scripts/Global/Utilities/HitFlash.h"
#include "Scripts/Global/Utilities/Skeletons.h"

namespace Qorbel::Lumvark::Gameplay {

void EnemyConduct::Begin() {
    unit.GetTransform().SetParent(GameManager::Instance().GameContainer());
    if (traits.mover == Mover::Boss) unit.SetMovingStrategy(std::make_unique<BossesStraightMovingStrategy>());
    else unit.SetMovingStrategy(std::make_unique<ZombieStraightMovingStrategy>());
    if (LevelController::IsExist()) core = LevelController::Instance().Core();
}

void EnemyConduct::ChooseShortestRange() {
    // The unit must hold at least one weapon, as the minimum of an empty list is undefined. Among
    // equal ranges the first equipped wins, and later changes of range do not alter the choice.
    weaponWithShortestRange =
        std::ranges::min(unit.Weapons(), {}, [](Ref<Weapon> weapon) { return weapon->GetStatValue(ATK_RANGE); });
}

bool EnemyConduct::HasTarget() const { return weaponWithShortestRange && weaponWithShortestRange->Target(); }

void EnemyConduct::Move() {
    if (!core) return;
    // Turning comes before the target check, so an enemy that has stopped to attack still follows
    // the core; the mirrored kinds flip only after a step.
    if (traits.facing == Facing::Turns) TurnToward(core->Position() - unit.Position());
    if (HasTarget()) return;
    unit.MovingStrategy()->Move(unit.GetTransform(), core->GetTransform(), unit.GetStatValue(MOVE_SPEED));
    if (traits.facing != Facing::Turns) MirrorToward(core->Position() - unit.Position());
}

// The art faces down. A unit on the core itself, height included, keeps its last turn; one straight above or below it
// has no way across to it and takes the turn of the angle 0.
void EnemyConduct::TurnToward(Vec3 toCore) const {
    const CharacterView* view = unit.View().Get();
    if (!view || view->RotateView() || SqrLength(toCore) <= 0.001f) return;
    // A quarter turn makes down the zero angle: a core at (0, -5) gives (5, 0) and no turn, one at
    // (3, 0) gives (0, 3) and a turn of 90.
    const Vec2 facing{-toCore.y, toCore.x};
    view->GetTransform().SetRotation(facing == Vec2{0} ? RotationZ(90) : RotationToward(facing));
}

// The art faces left.
void EnemyConduct::MirrorToward(Vec3 toCore) const {
    if (!unit.View()) return;
    Transform& view = unit.View()->GetTransform();
    Vec3 angles = view.EulerAngles();
    angles.y = toCore.x > 0 ? -180 : 0;
    view.SetEulerAngles(angles);
    if (traits.facing == Facing::MirrorsWithWeapons)
        for (const Ref<Weapon>& weapon : unit.Weapons()) weapon->GetTransform().SetEulerAngles(angles);
}

void EnemyConduct::Suffer(float damage) {
    // A splitting enemy stays on the field after its death while its skills are made; without this
    // check, further hits would run OnDie again.
    if (unit.GetStatValue(HP) <= 0) return;
    unit.AddStatValue(HP, -damage);
    StartFlash();
    Factory::Current().CreateVFX(unit.Data().TakeDmgVFXAddr, unit.Position()).Forget();
    if (unit.GetStatValue(HP) <= 0) unit.OnDie();
}

void EnemyConduct::StartFlash() {
    if (traits.flash == Flash::None || !unit.View()) return;
    const Ref<Renderer> render = unit.View()->Render();
    Utilities::TakeWhite(render.As<MeshRenderer>(), ctsTakeRed).Forget();
    if (traits.flash == Flash::WhiteAndSprite) Utilities::TakeWhite(render.As<SpriteRenderer>(), ctsTakeWhite).Forget();
}

void EnemyConduct::RequestAttack(const AtkInfo& info) {
    // Stored before the animation starts and even when none can play, since the shot belongs to
    // the latest request.
    if (traits.attack != Request::Ignored) unit.attacker = info;
    Animate(traits.attack, info.AnimName());
}

void EnemyConduct::RequestCast(const SkillInfo& info) {
    if (traits.cast != Request::Ignored) unit.skillCaster = info;
    Animate(traits.cast, info.AnimName());
}

void EnemyConduct::Animate(Request style, std::string_view animName) const {
    if (!Plays(style) || animName.empty() || !unit.Anim()) return;
    SkeletonAnimation& anim = Utilities::Play(*unit.Anim(), 0, animName, style == Request::Looping);
    if (style == Request::OnceThenMove) Utilities::ThenPlay(anim, 0, AnimNames::MOVE, true);
    // The follow-up is chosen now, not when the animation ends, so a target lost midway still
    // leads to idling. Without a core the unit cannot walk, so it idles too.
    if (style == Request::OnceThenIdleOrMove)
        Utilities::ThenPlay(anim, 0, !core || HasTarget() ? AnimNames::IDLE : AnimNames::MOVE, true);
}

}  // namespace Qorbel::Lumvark::Gameplay
