/*
 * Builds tweens for interface values out of a getter, a setter and the object they belong to.
 * Anchored moves and shakes go through `SetAnchoredPosition`, so the object is placed at each
 * step.
 */
#include "Platform/UI/UITweens.h"

namespace Platform::Tweens {
namespace {

/// `field` is a member of `owner`.
Tween ToField(const Object& owner, float& field, float end, float duration) {
    // The lambdas keep a reference to the field itself, so they must not run after its owner is
    // gone.
    return To(owner, [&field] { return field; }, [&field](float value) { field = value; }, end, duration);
}

Tween AnchoredMoveAlong(int axis, RectTransform& rect, float end, float duration) {
    const auto set = [&rect, axis](float value) {
        // Read afresh at each step, so that moves along x and y can run side by side.
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return To(rect, [&rect, axis] { return rect.AnchoredPosition()[axis]; }, set, end, duration);
}

}  // namespace

Tween Fade(Ref<Graphic> graphic, float alpha, float duration) {
    return ToField(*graphic, graphic->color.a, alpha, duration);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) {
    return ToField(*group, group->alpha, alpha, duration);
}

Tween Fill(Ref<Image> image, float amount, float duration) {
    // The setter keeps each step between 0 and 1.
    return To(image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween AnchoredMoveX(Ref<RectTransform> rect, float x, float duration) {
    return AnchoredMoveAlong(0, *rect, x, duration);
}

Tween AnchoredMoveY(Ref<RectTransform> rect, float y, float duration) {
    return AnchoredMoveAlong(1, *rect, y, duration);
}

Tween AnchoredShake(Ref<RectTransform> rect, float duration, const ShakeOptions& options) {
    // Dereferenced at once, so `rect` must not be null.
    RectTransform& shaken = *rect;
    return Shake(
        shaken, [&shaken] { return shaken.AnchoredPosition(); },
        [&shaken](Vec2 position) { shaken.SetAnchoredPosition(position); }, duration, options);
}

}  // namespace Platform::Tweens
