/*
 * Gives renderers their shared fields, paint and visibility test. One that is off the screen or
 * belongs to a canvas reports itself as not visible.
 */
#include "Platform/Render/Renderer.h"

#include "Platform/Render/DrawList.h"

namespace Platform {
namespace {

// Climbs from the object itself to the root, looking for a drawable that draws its descendants.
bool IsOnCanvas(const SceneObject& object) {
    for (const Pin<Component>& component : object.Components()) {
        const Drawable* drawable = component->As<Drawable>();
        if (drawable && drawable->DrawsDescendants()) return true;
    }
    const Ref<SceneObject> parent = object.Parent();
    return parent && IsOnCanvas(*parent);
}

}  // namespace

void Renderer::Declare(Fields& fields) {
    Drawable::Declare(fields);
    fields.Add("color", color);
    fields.Add("material", material);
    fields.Add("additive", additive);
}

bool Renderer::IsVisible(const DrawList& list) const {
    // The bounds are tested first, which spares renderers off the screen the climb.
    return list.IsVisible(CullingBounds()) && !IsOnCanvas(GetObject());
}

Paint Renderer::GetPaint() const { return {color, material, additive}; }

}  // namespace Platform
