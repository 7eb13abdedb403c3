#include "Scripts/Game/MovingStrategy/StraightMovingStrategy.h"

#include "Scripts/Game/Characters/Character.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

/// False, having moved nothing, when `obj` is not a unit.
bool Walk(Transform& obj, Vec3 direction, float speed) {
    if (!obj.GetObject().GetComponent<Character>()) return false;
    obj.Translate(Normalized(direction) * speed * Time::Delta());
    return true;
}

}  // namespace

void StraightMovingStrategy::Move(Transform& obj, Vec3 direction, float speed) {
    SetMovementDirection(direction);
    obj.Translate(direction * speed * Time::Delta());
}

void StraightMovingStrategy::Move(Transform& obj, Ref<Transform> target, float speed) {
    Move(obj, Normalized(target->Position() - obj.Position()), speed);
}

void ZombieStraightMovingStrategy::Move(Transform& obj, Vec3 direction, float speed) {
    if (Walk(obj, direction, speed)) SetMovementDirection(direction);
}

void ZombieStraightMovingStrategy::Move(Transform& obj, Ref<Transform> target, float speed) {
    Move(obj, target->Position() - obj.Position(), speed);
}

void BossesStraightMovingStrategy::Move(Transform& obj, Vec3 direction, float speed) {
    if (Walk(obj, direction, speed)) SetMovementDirection(Normalized(direction));
}

void BossesStraightMovingStrategy::Move(Transform& obj, Ref<Transform> target, float speed) {
    Move(obj, target->Position() - obj.Position(), speed);
}

}  // namespace Qorbel::Lumvark::Gameplay
