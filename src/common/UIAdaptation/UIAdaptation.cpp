/*
 * Fits canvases, safe zones, a camera and backgrounds to a display whose size can change. Each
 * component has one method that does the fit, and a per-frame method that repeats it. Members such
 * as fittedTo, following and isSetupComplete record that a fit was asked for or done, and the
 * per-frame methods wait for them. A background with setupOnAwake does not wait: it keeps trying
 * until its parent and sprite are there.
 */
#include "common/UIAdaptation/UIAdaptation.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "common/UIAdaptation/RectTransformExtensions.h"

namespace Pellorin::Utilities::UIAdaptation {
namespace {

/// A window can be dragged down to nothing.
Vec2 ScreenSize() { return glm::max(Vec2(Runtime::Current().display.size), 1.f); }
// Height over width, so 1920 by 1080 gives 0.5625. Both are at least 1, which rules out a division
// by zero.
float ScreenTallness() { return ScreenSize().y / ScreenSize().x; }

}  // namespace

void UIScaler::Declare(Fields& fields) {
    fields.Add("setupOnAwake", setupOnAwake);
    fields.Add("baseWidth", baseWidth);
    fields.Add("baseHeight", baseHeight);
}

void UIScaler::OnValidate() {
    CheckField(static_cast<bool>(GetComponent<CanvasScaler>()), "CanvasScaler", "its object has none for it to set");
}

void UIScaler::Update() {
    // Nothing happens before the first Setup, nor while the display keeps the size that was
    // fitted.
    if (fittedTo && fittedTo != Runtime::Current().display.size) Setup();
}

void UIScaler::Setup() {
    const auto scaler = GetComponent<CanvasScaler>();
    if (!scaler) return LogError("<color=red>No CanvasScaler was found!</color>");
    fittedTo = Runtime::Current().display.size;
    scaler->scaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {baseWidth, baseHeight};
    // The axis with the larger ratio of base to screen decides, so the whole base area fits. A
    // base of 1080 by 1920 on a 1080 by 1080 screen gives 1.78 for height and 1 for width, so the
    // height is matched.
    scaler->matchWidthOrHeight = baseHeight / ScreenSize().y >= baseWidth / ScreenSize().x ? 1 : 0;
    if (const auto canvas = GetComponent<Canvas>()) canvas->LayOut();
}

void UISaveZone::Update() {
    if (following) Setup();
}

void UISaveZone::Setup() {
    following = true;
    const Rect safe = Runtime::Current().display.SafeArea();
    // Anchors are fractions of the screen: a safe area from x 120 to 1920 on a width of 2400 gives
    // 0.05 and 0.8.
    const Anchors anchors{safe.min / ScreenSize(), safe.Max() / ScreenSize()};
    // Once following is set this runs every frame, so the anchors are written only when they
    // differ.
    if (RectTransform& rect = GetRectTransform(); rect.GetAnchors() != anchors) rect.SetAnchors(anchors);
}

void PersistentOrthographicCamera::Declare(Fields& fields) {
    fields.Add("activateOnAwake", activateOnAwake);
    fields.Add("mainCamera", mainCamera);
    fields.Add("referenceResolution", referenceResolution);
}

void PersistentOrthographicCamera::Awake() {
    if (activateOnAwake) ResizeCamera();
}

void PersistentOrthographicCamera::Update() {
    if (!mainCamera || !fittedTallness || fittedTallness == ScreenTallness()) return;
    // Scales by the change since the last fit, which preserves a size that other code has set
    // meanwhile. A tallness that goes from 0.5 to 0.75 multiplies the size by 1.5.
    mainCamera->orthographicSize *= ScreenTallness() / *fittedTallness;
    fittedTallness = ScreenTallness();
}

void PersistentOrthographicCamera::ResizeCamera() {
    if (!mainCamera) {
        LogInfo("<color=red>Main camera is null, trying to find the main camera...</color>");
        mainCamera = Camera::Main();
    }
    // The orthographic size is a vertical measure, so the factor keeps the visible width constant.
    // A reference of 1920 by 1080 on a square screen gives 1.78 * 1.
    mainCamera->orthographicSize *= referenceResolution.x / referenceResolution.y * ScreenTallness();
    fittedTallness = ScreenTallness();
}

void UIBackground::Awake() {
    UIElement::Awake();
    isSetupComplete = false;
}

void UIBackground::Start() {
    if (setupOnAwake) Setup();
}

// The parent is tested here as well, or Setup would log its error every frame while there is none.
void UIBackground::LateUpdate() {
    // Both the parent's size and the sprite may have changed; the sprite may also have come only now.
    if ((isSetupComplete || setupOnAwake) && GetRectTransform().ParentRect()) Setup();
}

void UIBackground::Setup() {
    RectTransform& rect = GetRectTransform();
    const RectTransform* parent = rect.ParentRect();
    if (!parent) return LogError("<color=red>No parent RectTransform was found!</color>");
    // Centring comes before the image test, so a background without a sprite is already centred
    // but does not count as set up.
    RectTransformExtensions::SetAnchor(rect, RectTransformExtensions::AnchorPresets::MiddleCenter);
    const auto image = GetComponent<Image>();
    if (!image || !image->sprite) return;
    const Vec2 ratio = parent->Size() / image->sprite->Size();
    // The larger ratio covers the parent and lets the other axis overflow: a 1000 by 500 sprite in
    // a 1000 by 1000 parent has ratios 1 and 2 and becomes 2000 by 1000. As the anchors coincide,
    // the size delta is the full size.
    rect.SetSizeDelta(image->sprite->Size() * std::max(ratio.x, ratio.y));
    isSetupComplete = true;
}

// Checks once a frame until Setup succeeds or the timeout, counted in unscaled time, runs out. It
// gives the current size in both cases; a timeout of 0 returns without waiting a frame.
Task<Vec2> UIBackground::GetSetupSize(float timeout) {
    while (!isSetupComplete) {
        if (timeout <= 0) {
            LogInfo("<color=red>Background was not setup!</color>");
            break;
        }
        co_await NextFrame();
        timeout -= Time::UnscaledDelta();
    }
    co_return GetSize();
}

}  // namespace Pellorin::Utilities::UIAdaptation
