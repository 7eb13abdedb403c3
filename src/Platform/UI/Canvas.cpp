/*
 * Keeps the list of enabled canvases, fits the outermost screen canvases to the display and starts
 * the layout and drawing of what is below them. A canvas is laid out as soon as it is enabled,
 * then in each layout phase until it is disabled. Scale belongs to the outermost canvas, so nested
 * ones ask it.
 */
#include "Platform/UI/Canvas.h"

#include <algorithm>

#include "Platform/UI/Hierarchy.h"
#include "Platform/UI/Pointer.h"

namespace Platform {

void Canvas::Declare(Fields& fields) {
    Drawable::Declare(fields);
    fields.Add("renderMode", renderMode);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Canvases::Get().enabled.emplace_back(this);
    LayOut();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(Canvases::Get().enabled, Ref(this));
}

void Canvas::Draw(DrawList& list) { DrawHierarchy(GetObject(), list); }

const Canvas& Canvas::Outermost() const {
    const Ref<SceneObject> parent = GetObject().Parent();
    // Starting from the parent object keeps this canvas from finding itself; the recursion then
    // climbs until no canvas is above.
    const Ref<Canvas> above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->Outermost() : *this;
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Outermost().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

void Canvas::LayOut() {
    if (&Outermost() == this && IsScreenSpace()) {
        const Vec2 screen = Runtime::Current().display.size;
        const float scale = ScaleFactor();
        RectTransform& rect = RectTransform::Of(GetObject());
        if (rect.GetAnchors() != Anchors{}) rect.SetAnchors({});
        // Size times scale has to cover the screen: 2160x1920 pixels at scale 2 make a layout of
        // 1080x960 units. The position below then puts the bottom left corner at the origin,
        // whatever the pivot.
        rect.SetSizeDelta(screen / scale);
        GetTransform().SetLocalScale(scale);
        GetTransform().SetPosition({screen * rect.Pivot(), 0});
    }
    LayOutHierarchy(GetObject());
}

void CanvasScaler::Declare(Fields& fields) {
    fields.Add("scaleMode", scaleMode);
    fields.Add("referenceResolution", referenceResolution);
    fields.Add("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasScaler::OnValidate() {
    CheckField(referenceResolution.x > 0 && referenceResolution.y > 0, "referenceResolution", "must be above 0");
}

float CanvasScaler::ScaleFactor() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return 1;
    // A display size of 0 counts as 1 pixel, because `LayOut` divides by the result. With ratios 2
    // and 1, a match of 0 gives 2, 1 gives 1 and 0.5 gives about 1.41.
    const Vec2 ratio = glm::max(Vec2(Runtime::Current().display.size), 1.f) / referenceResolution;
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

bool CanvasGroup::AnimateProperty(std::string_view name, std::optional<float> value) {
    if (name != "alpha") return false;
    // An empty value only asks whether the name is known.
    if (value) alpha = *value;
    return true;
}

Canvases::Canvases() {
    Runtime::Current().AddStep(Phase::Layout, [this] {
        for (const Ref<Canvas>& canvas : enabled) canvas->LayOut();
    });
    Pointer::Get();  // from now on there is something to press
}

std::vector<Ref<Canvas>> Canvases::FrontToBack() const { return FrontToBack(enabled); }

std::vector<Ref<Canvas>> Canvases::FrontToBack(std::vector<Ref<Canvas>> sorted) {
    std::erase_if(sorted, [](const Ref<Canvas>& canvas) { return !canvas->IsScreenSpace(); });
    // The higher sorting order comes first and, on a tie, the higher id, so the result does not
    // depend on the order of enabling.
    std::ranges::sort(sorted, std::greater{},
                      [](const Ref<Canvas>& canvas) { return std::pair(canvas->sortingOrder, canvas->Id()); });
    return sorted;
}

}  // namespace Platform
