/*
 * Reduces a unit target to its transform, keeping null as null, and forwards to the strategy's own
 * overload.
 */
#include "Scripts/Game/MovingStrategy/IMovingStrategy.h"

#include "Scripts/Game/Characters/Character.h"

namespace Qorbel::Lumvark::Gameplay {

void IMovingStrategy::Move(Transform& obj, Ref<Character> target, float speed) {
    Move(obj, Ref<Transform>(target ? &target->GetTransform() : nullptr), speed);
}

}  // namespace Qorbel::Lumvark::Gameplay
