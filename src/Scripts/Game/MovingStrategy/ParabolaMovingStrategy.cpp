/*
 * Carries an object along an arc whose two ends are fixed at the first step. Both Move forms end
 * in Step, which measures the arc once, advances a progress from 0 to 1 and places the object at
 * the matching point. The target is not read again after that first step.
 */
#include "Scripts/Game/MovingStrategy/ParabolaMovingStrategy.h"

#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/Level/LevelController.h"

namespace Qorbel::Lumvark::Gameplay {

void ParabolaMovingStrategy::Move(Transform& obj, Vec3 point, float speed) {
    if (!IsSet(startPos)) startPos = obj.Position();
    if (!IsSet(targetPos)) targetPos = Predict(point);
    Step(obj, speed);
}

void ParabolaMovingStrategy::Move(Transform& obj, Ref<Transform> target, float speed) {
    // Tested before the target itself, so a shot already under way finishes its arc even if the
    // target has gone.
    if (IsSet(targetPos)) Step(obj, speed);
    else if (target) Move(obj, target->Position(), speed);
    else Destroy(obj);
}

Vec3 ParabolaMovingStrategy::Predict(Vec3 point) {
    const Vec3 towardCore = Normalized(LevelController::Current().Core()->Position() - point);
    return point + towardCore * (Time::Delta() * DEFAULT_PREDICT_TIME);
}

Vec3 ParabolaMovingStrategy::ArcPoint(float t) const {
    // The added term is zero at both ends and equals height halfway: t = 0.5 gives -4 * 0.5 * -0.5
    // = 1. A negative height bends the arc downward.
    return Lerp(startPos, targetPos, Clamp01(t)) + Vec3{0, height * -4 * t * (t - 1), 0};
}

float ParabolaMovingStrategy::ArcLength() const {
    constexpr int chords = 50;
    float length = 0;
    for (int i = 0; i < chords; ++i)
        length += glm::distance(ArcPoint(static_cast<float>(i) / chords), ArcPoint(static_cast<float>(i + 1) / chords));
    return length;
}

void ParabolaMovingStrategy::Step(Transform& obj, float speed) {
    if (journeyProgress >= 1) {
        if (onComplete) onComplete();
        return;
    }
    // Zero means not measured yet. Dividing by the length turns distance into progress: speed 5
    // over a length of 10 adds 0.01 in a 0.02 s frame.
    if (parabolaLength == 0) {
        parabolaLength = ArcLength();
        lastPosition = obj.Position();
    }
    // An arc of no length is over at once.
    journeyProgress = parabolaLength > 1e-5f ? journeyProgress + Time::Delta() * speed / parabolaLength : 1;
    const Vec3 point = ArcPoint(journeyProgress);
    SetMovementDirection(Normalized(point - lastPosition));
    lastPosition = obj.Position();
    obj.SetPosition(point);
}

}  // namespace Qorbel::Lumvark::Gameplay
