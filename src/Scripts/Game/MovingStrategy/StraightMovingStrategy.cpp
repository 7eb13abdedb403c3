/*
 * Moves objects in straight lines, for shots and for walking units. The target forms work out a
 * direction and hand it to the direction form, which for walkers is the derived class's override.
 * Walkers share Walk for the step itself and differ in the direction they record.
 */
#include "Scripts/Game/MovingStrategy/StraightMovingStrategy.h"

#include "Scripts/Game/Characters/Character.h"

namespace Qorbel::Lumvark::Gameplay {

void StraightMovingStrategy::Move(Transform& obj, Vec3 direction, float speed) {
    SetMovementDirection(direction);
    obj.Translate(direction * speed * Time::Delta());
}

void StraightMovingStrategy::Move(Transform& obj, Ref<Transform> target, float speed) {
    // Normalized because the direction form scales by length; otherwise a distant target would be
    // approached faster.
    Move(obj, Normalized(target->Position() - obj.Position()), speed);
}

void WalkingStrategy::Move(Transform& obj, Ref<Transform> target, float speed) {
    Move(obj, target->Position() - obj.Position(), speed);
}

bool WalkingStrategy::Walk(Transform& obj, Vec3 direction, float speed) {
    // The component lookup is skipped while the handle matches the last unit found, so it runs
    // again only for another object.
    if (obj.GetHandle() != knownUnit && !obj.GetObject().GetComponent<Character>()) return false;
    knownUnit = obj.GetHandle();
    obj.Translate(Normalized(direction) * speed * Time::Delta());
    return true;
}

void ZombieStraightMovingStrategy::Move(Transform& obj, Vec3 direction, float speed) {
    // Stored unscaled: for a target 3 right and 4 up this keeps (3, 4, 0), where the boss form
    // keeps (0.6, 0.8, 0).
    if (Walk(obj, direction, speed)) SetMovementDirection(direction);
}

void BossesStraightMovingStrategy::Move(Transform& obj, Vec3 direction, float speed) {
    if (Walk(obj, direction, speed)) SetMovementDirection(Normalized(direction));
}

}  // namespace Qorbel::Lumvark::Gameplay
