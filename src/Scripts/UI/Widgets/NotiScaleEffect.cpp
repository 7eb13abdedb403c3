#include "Scripts/UI/Widgets/NotiScaleEffect.h"

#include "Platform/Tween/Tweens.h"

namespace Qorbel::Lumvark::UI {

void NotiScaleEffect::Declare(Fields& fields) {
    fields.Add("baseScale", baseScale);
    fields.Add("scaleFactor", scaleFactor);
    fields.Add("duration", duration);
}

void NotiScaleEffect::OnEnable() {
    GetTransform().SetLocalScale(baseScale);
    Tweens::Scale(GetTransform(), scaleFactor, duration).SetLoops(LoopForever, LoopType::Yoyo);
}

void NotiScaleEffect::OnDisable() {
    Tweens::KillAll(GetTransform());
    GetTransform().SetLocalScale(baseScale);
}

}  // namespace Qorbel::Lumvark::UI
