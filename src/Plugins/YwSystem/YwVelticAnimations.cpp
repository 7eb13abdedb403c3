/*
 * Moves a rectangle between two anchored positions in real time. Begin sets the first pose through
 * Reset and starts the clock; Update then draws each step through Show until the progress reaches
 * 1. Subclasses supply the two ends with Path or change what Show draws.
 */
#include "Plugins/YwSystem/YwVelticAnimations.h"

#include "Platform/UI/Canvas.h"

void YwVelticBaseAnimation::Reset(AnimType kind) {
    // Stops a running transition, so Update cannot move the rectangle off its first pose.
    m_State = AnimType::NO_ANIM;
    std::tie(m_Start, m_End) = Path(kind);
    Show(kind, 0);
}

void YwVelticBaseAnimation::Begin(AnimType kind) {
    Reset(kind);
    // Set after Reset, which clears it.
    m_State = kind;
    m_Time = Time::RealNow();
}

void YwVelticBaseAnimation::Update() {
    if (m_State == AnimType::NO_ANIM) return;
    // After 0.125 seconds the progress is 0.5. The clamp makes the end exactly 1, which the test
    // below relies on.
    const float progress = Clamp01(static_cast<float>(Time::RealNow() - m_Time) / COMMON_TIME);
    Show(m_State, progress);
    if (progress == 1) m_State = AnimType::NO_ANIM;
}

void YwVelticBaseAnimation::Show(AnimType, float progress) {
    RectTrans().SetAnchoredPosition(Lerp(m_Start, m_End, progress));
}

Vec2 YwVelticBaseAnimation::ToCanvas(Vec2Int pixels) const {
    const auto canvas = GetObject().GetComponentInParent<Canvas>();
    return Vec2(pixels) / (canvas ? canvas->ScaleFactor() : 1);
}

std::pair<Vec2, Vec2> YwVelticHorizontalSlideAnimation::Path(AnimType kind) const {
    const int width = Runtime::Current().display.size.x;
    // At a width of 1080 and a scale factor of 2, `right` is 540 units and `left` is -270.
    const Vec2 rest{0}, right = ToCanvas({width, 0}), left = ToCanvas({-(width / 2), 0});
    if (kind == AnimType::SHOW) return {right, rest};
    if (kind == AnimType::HIDE) return {rest, right};
    if (kind == AnimType::SHOW_BACK) return {left, rest};
    if (kind == AnimType::HIDE_BACK) return {rest, left};
    return {rest, rest};
}

std::pair<Vec2, Vec2> YwVelticVerticalSlideAnimation::Path(AnimType kind) const {
    const int height = Runtime::Current().display.size.y;
    const Vec2 rest{0}, away = ToCanvas({0, m_Direction == Direction::FROM_TOP ? height : -height});
    // SHOW_BACK and HIDE_BACK stay at rest.
    return {kind == AnimType::SHOW ? away : rest, kind == AnimType::HIDE ? away : rest};
}

void YwVelticScaleAnimation::Show(AnimType kind, float progress) {
    YwVelticBaseAnimation::Show(kind, progress);
    constexpr Vec3 gone{0}, tooLarge{1.15f, 1.15f, 1}, whole{1};
    constexpr float turn = 0.7f;
    // Hiding is showing played backwards.
    const float shown = kind == AnimType::SHOW ? progress : kind == AnimType::HIDE ? 1 - progress : 1;
    // In x and y, `shown` 0.35 gives 0.575, 0.7 gives the peak of 1.15, 0.85 gives 1.075 and 1
    // gives 1. Kinds other than SHOW and HIDE stay at 1.
    GetTransform().SetLocalScale(shown < turn ? Lerp(gone, tooLarge, shown / turn)
                                              : Lerp(whole, tooLarge, (1 - shown) / (1 - turn)));
}
