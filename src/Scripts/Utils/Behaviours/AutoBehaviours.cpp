/*
 * Implements small components that start their work in OnEnable and need no caller. Three of them
 * put their object away after showTime, one through the pool and two by deactivating it when a
 * tween completes; the fourth turns a transform without end. As objects can be enabled again, each
 * one first stops what its previous run left behind.
 */
#include "Scripts/Utils/Behaviours/AutoBehaviours.h"

#include "Platform/UI/UITweens.h"
#include "Scripts/Utils/ObjectPools/XqPool.h"

namespace Games::Scripts::Utils {
namespace {

// The reference is tested when the tween completes, not when the callback is made, as the object
// may be gone by then.
std::function<void()> Deactivation(Ref<SceneObject> object) {
    return [object] {
        if (object) object->SetActive(false);
    };
}

}  // namespace

void AutoDisableObject::OnEnable() {
    // A countdown left from an earlier use would return the object to the pool too soon.
    countdown.Stop();
    countdown = StartRoutine(DeSpawnLater());
}

Routine AutoDisableObject::DeSpawnLater() {
    co_await WaitSeconds(showTime, TimeMode::Unscaled);
    ObjectPools::XqPool::DeSpawn(GetObject());
}

void AutoDisableObjectWithFade::Declare(Fields& fields) {
    fields.Add("canvasGroup", canvasGroup);
    fields.Add("showTime", showTime);
}

void AutoDisableObjectWithFade::OnValidate() {
    // The fallback comes before the check, so validation fails only when neither the field nor the
    // object supplies a group.
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    CheckField(static_cast<bool>(canvasGroup), "canvasGroup", "there is no CanvasGroup to fade");
}

void AutoDisableObjectWithFade::OnEnable() {
    // The last fade ended at 0, so a reused object would otherwise stay invisible.
    canvasGroup->alpha = 1;
    _myTween.Kill();
    _myTween = Tweens::Fade(canvasGroup, 0, showTime).SetEase(Ease::InBack).OnComplete(Deactivation(GetObject()));
}

void AutoDisableWithEffect::Declare(Fields& fields) {
    fields.Require("canvasGroup", canvasGroup);
    fields.Add("useFade", useFade);
    fields.Add("effect", effect);
    fields.Add("showTime", showTime);
}

// The picture is needed only for dissolving; with useFade on, effect may stay empty.
void AutoDisableWithEffect::OnValidate() { CheckField(useFade || effect, "effect", "there is no Image to dissolve"); }

void AutoDisableWithEffect::RunEffect() {
    canvasGroup->alpha = 1;
    _myTween.Kill();
    // The completion callback belongs to the whole sequence, including what is appended below: a
    // showTime of 1 deactivates the object after 1.5 seconds.
    _myTween = Tweens::NewSequence(this).AppendInterval(0.5f).OnComplete(Deactivation(GetObject()));
    if (useFade) _myTween.Append(Tweens::Fade(canvasGroup, 0, showTime)).SetEase(Ease::Flash);
    else _myTween.Append(Dissolve());
}

Tween AutoDisableWithEffect::Dissolve() const {
    constexpr float whole = -0.1f;
    const auto setAmount = [image = effect](float amount) { image->material.SetFloat(FadeAmount, amount); };
    // Set at once, not when the tween starts, so the picture is whole during the half-second pause
    // even if an earlier run left it dissolved.
    setAmount(whole);
    return Tweens::To(effect, [] { return whole; }, setAmount, 1, showTime).SetEase(Ease::Linear);
}

void AutoRotateObject::Declare(Fields& fields) {
    fields.Add("rotateTime", rotateTime);
    fields.Require("rotateTrns", rotateTrns);
    fields.Add("isIgnoreTimeScale", isIgnoreTimeScale);
}

void AutoRotateObject::OnValidate() { CheckField(rotateTime > 0, "rotateTime", "it must be above 0"); }

void AutoRotateObject::OnEnable() {
    _rotateSeq.Kill();
    // Each loop adds a full turn and ends at the angle where it began, so with linear easing no
    // seam shows.
    _rotateSeq = Tweens::RotateBy(rotateTrns, {0, 0, -360}, rotateTime)
                     .SetEase(Ease::Linear)
                     .SetLoops(LoopForever)
                     .SetUnscaled(isIgnoreTimeScale);
}

}  // namespace Games::Scripts::Utils
