/*
 * Runs an endless scale tween between enabling and disabling.
 */
#include "Scripts/UI/Widgets/NotiScaleEffect.h"

#include "Platform/Tween/Tweens.h"

namespace Qorbel::Lumvark::UI {

void NotiScaleEffect::Declare(Fields& fields) {
    fields.Add("baseScale", baseScale);
    fields.Add("scaleFactor", scaleFactor);
    fields.Add("duration", duration);
}

void NotiScaleEffect::OnEnable() {
    _image = GetComponent<Image>();
    _image->GetTransform().SetLocalScale(baseScale);
    // The target is absolute, not a multiple: a baseScale of 2 with a scaleFactor of 1.2 swings
    // between 2 and 1.2.
    Tweens::Scale(_image->GetTransform(), scaleFactor, duration).SetLoops(LoopForever, LoopType::Yoyo);
}

void NotiScaleEffect::OnDisable() {
    // The loop never ends by itself, so it is killed before the scale is reset.
    Tweens::KillAll(_image->GetTransform());
    _image->GetTransform().SetLocalScale(baseScale);
}

}  // namespace Qorbel::Lumvark::UI
