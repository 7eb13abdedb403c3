#pragma once

#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"

// Each of these is linked to the component it is given, which is then what `KillAll` takes.

namespace Platform::Tweens {

Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Fill(Ref<Image> image, float amount, float duration);
Tween AnchoredMoveX(Ref<RectTransform> rect, float x, float duration);
Tween AnchoredMoveY(Ref<RectTransform> rect, float y, float duration);
Tween AnchoredShake(Ref<RectTransform> rect, float duration, const ShakeOptions& options);

}  // namespace Platform::Tweens
