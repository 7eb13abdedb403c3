/*
 * Walks the objects below a canvas to lay them out, draw them and find what a press hits. Drawing
 * goes parents first and earlier siblings first; hit testing runs that order backwards, so that
 * what was drawn last wins. Both stop at a nested canvas, which is walked on its own, while layout
 * passes through it.
 */
#include "Platform/UI/Hierarchy.h"

#include <ranges>

#include "Platform/Render/Renderer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Controls.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/LayoutGroup.h"

namespace Platform {
namespace {

/// The walks enter only active objects below an active canvas, so a component there runs when it is enabled. So they
/// also walk a template's objects, which never run, as they would be in a clone.
template <class T>
T* Running(const SceneObject& object) {
    T* found = object.GetComponent<T>().Get();
    return found && found->IsEnabled() ? found : nullptr;
}

bool SharesParentsCanvas(const SceneObject& child) { return child.IsActive() && !child.GetComponent<Canvas>(); }

/// What the object lays over its own graphics and all below it.
Color TintOf(const SceneObject& object) {
    const auto* control = Running<Control>(object);
    Color tint = control ? control->Tint() : Colors::White;
    if (const auto* group = Running<CanvasGroup>(object)) tint.a *= Clamp01(group->alpha);
    return tint;
}

void DrawTinted(Renderer& renderer, DrawList& list, Color tint) {
    // A renderer takes its tint through its own color, so the product is set for this one draw and
    // then put back; otherwise the tints would pile up frame after frame.
    const Color own = std::exchange(renderer.color, renderer.color * tint);
    Guarded([&] { renderer.Draw(list); });
    renderer.color = own;
}

void Draw(const SceneObject& object, DrawList& list, Color tint) {
    tint = tint * TintOf(object);
    // Alpha is multiplied on the way down, so once it is 0 nothing below can show and the whole
    // branch is skipped.
    if (tint.a <= 0) return;
    for (const Pin<Component>& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* graphic = component->As<Graphic>()) graphic->Draw(list, tint);
        else if (auto* renderer = component->As<Renderer>()) DrawTinted(*renderer, list, tint);
    }
    for (const SceneObject& child : object.Children())
        if (SharesParentsCanvas(child)) Draw(child, list, tint);
}

bool TakesPresses(const SceneObject& object) {
    // A control counts even when disabled, so it swallows the press instead of letting it through
    // to what is behind.
    if (object.GetComponent<Control>()) return true;
    const auto* graphic = Running<Graphic>(object);
    return graphic && graphic->blocksPointer;
}

}  // namespace

void LayOutHierarchy(const SceneObject& top) {
    // The order matters: the object's own rectangle is placed before a group arranges children in
    // it, and both come before the children are laid out.
    if (const auto rect = top.GetComponent<RectTransform>()) rect->Place();
    if (auto* group = Running<LayoutGroup>(top)) group->Arrange();
    for (const SceneObject& child : top.Children())
        if (child.IsActive()) LayOutHierarchy(child);
}

void DrawHierarchy(const SceneObject& top, DrawList& list) {
    Color inherited = Colors::White;
    // A nested canvas starts its own walk, so the fades above it are gathered here: two groups at
    // 0.5 leave an alpha of 0.25.
    for (Ref<SceneObject> above = top.Parent(); above; above = above->Parent()) inherited = inherited * TintOf(*above);
    Draw(top, list, inherited);
}

SceneObject* HitInHierarchy(SceneObject& top, Vec2 worldPoint) {
    if (const auto* group = Running<CanvasGroup>(top); group && !group->blocksPointer) return nullptr;
    // Children are tried even when the point lies outside `top`, since they may stick out of its
    // rectangle.
    for (SceneObject& child : top.Children() | std::views::reverse)
        if (SharesParentsCanvas(child))
            if (SceneObject* hit = HitInHierarchy(child, worldPoint)) return hit;
    return TakesPresses(top) && RectTransform::Of(top).Contains(worldPoint) ? &top : nullptr;
}

SceneObject* HitAt(const std::vector<Ref<Canvas>>& frontToBack, Vec2 worldPoint) {
    for (const Ref<Canvas>& canvas : frontToBack)
        if (SceneObject* hit = HitInHierarchy(canvas->GetObject(), worldPoint)) return hit;
    return nullptr;
}

Ref<SceneObject> ReceiverAt(const std::vector<Ref<Canvas>>& frontToBack, Vec2 worldPoint) {
    SceneObject* object = HitAt(frontToBack, worldPoint);
    // A blocking graphic with no control or handler at or above it yields null: the press ends
    // there and does not go on to the canvases behind.
    while (object && !object->GetComponent<Control>() && !object->GetComponent<IPointerDownHandler>())
        object = object->Parent().Get();
    return object;
}

}  // namespace Platform
