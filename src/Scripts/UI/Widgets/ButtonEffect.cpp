/*
 * Plays a two-part scale sequence on each press, between two sizes worked out during validation.
 */
#include "Scripts/UI/Widgets/ButtonEffect.h"

#include "Platform/Tween/Tweens.h"

namespace Qorbel::Lumvark::Global {

void ButtonEffect::Declare(Fields& fields) {
    fields.Add("scaleValue", scaleValue);
    fields.Add("scaleTime", scaleTime);
    fields.Add("easingTime", easingTime);
    fields.Add("ease", ease);
}

void ButtonEffect::OnValidate() {
    baseScale = GetTransform().LocalScale().x;
    // A mirrored object grows away from zero too: -1 with a scaleValue of 0.1 gives -1.1.
    maxScale = baseScale > 0 ? baseScale + scaleValue : baseScale - scaleValue;
}

void ButtonEffect::OnPointerDown(const PointerEvent&) {
    // A second press restarts the swell. It still settles at baseScale, which was not read from
    // the half-swollen object.
    _btnSequence.Kill();
    _btnSequence = Tweens::NewSequence(this)
                       .Append(Tweens::Scale(GetTransform(), maxScale, scaleTime).SetEase(ease))
                       .Append(Tweens::Scale(GetTransform(), baseScale, easingTime).SetEase(ease));
}

}  // namespace Qorbel::Lumvark::Global
