/*
 * Holds what a few enemy kinds add to the shared conduct: a required attack point, a flinch and
 * self-removal, and a delayed start for summoned minions.
 */
#include "Scripts/Game/Characters/Enemies/Zombies.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Global/Utilities/Skeletons.h"

namespace Qorbel::Lumvark::Gameplay {

void BigZombie::Declare(Fields& fields) {
    Character::Declare(fields);
    fields.Require("posAttack", posAttack);
}

bool ExplodingZombie::TakeDamage(const DamageInfo& info) {
    // Read before the hit is applied, so that the killing blow still causes a flinch but hits on a
    // dead unit do not.
    const bool wasAlive = GetStatValue(HP) > 0;
    if (!Character::TakeDamage(info)) return false;
    if (!wasAlive || !Anim()) return true;
    const TrackEntry* current = Anim()->Current(0);
    // A flinch would replace the attack on track 0, and with it the event that removes this unit.
    if (!current || current->Name() != AnimNames::ATK) Flinch(*this);
    return true;
}

void ExplodingZombie::HandleAnimationHitEvent(std::string_view eventName) {
    Character::HandleAnimationHitEvent(eventName);
    Destroy(this);
}

// It grows out of the ground by its view.
void MiniSummonZombie::OnValidate() { CheckField(static_cast<bool>(View()), "view", "a minion needs a CharacterView"); }

void MiniSummonZombie::Initialize(const CharacterRow& data, const StatTable& flat, const StatTable& multipliers) {
    Character::Initialize(data, flat, multipliers);
    // The scale must be saved before it is set to zero, as it is what the minion grows back to.
    initialScale = View()->GetTransform().LocalScale();
    View()->GetTransform().SetLocalScale(0);
    WaitingForVFX().Forget();
}

// Stands still for half a second, grows for one, then gets its saved speed back after 1.5 seconds
// in all; a speed set in between is overwritten.
Task<> MiniSummonZombie::WaitingForVFX() {
    const float speed = CurStats().Get(MOVE_SPEED);
    SetStatValue(MOVE_SPEED, 0);
    co_await Delay(500ms);
    if (IsDestroyed()) co_return;
    Tweens::Scale(View()->GetTransform(), initialScale, 1).SetEase(Ease::InSine);
    co_await Delay(1000ms);
    SetStatValue(MOVE_SPEED, speed);
    if (Anim()) Utilities::Play(*Anim(), 0, AnimNames::MOVE, true);
}

}  // namespace Qorbel::Lumvark::Gameplay
