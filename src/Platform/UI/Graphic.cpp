/*
 * Draws a graphic by multiplying its color with the inherited tint and leaving the shapes to the
 * subclass, and lets clips drive its alpha and material numbers.
 */
#include "Platform/UI/Graphic.h"

#include "Platform/Render/DrawList.h"

namespace Platform {

void Graphic::Declare(Fields& fields) {
    fields.Add("color", color);
    fields.Add("material", material);
    fields.Add("additive", additive);
    fields.Add("blocksPointer", blocksPointer);
}

bool Graphic::AnimateProperty(std::string_view name, std::optional<float> value) {
    if (name == "alpha") {
        if (value) color.a = *value;
    } else if (Material::HasFloat(name)) {
        if (value) material.SetFloat(name, *value);
    } else {
        return false;
    }
    return true;
}

void Graphic::Draw(DrawList& list, Color tint) {
    const Paint paint{color * tint, material, additive};
    const Affine pose = GetTransform().LocalToWorld();
    // A scale of 0 on one axis makes the determinant 0: the rectangle has no area, so no shapes
    // are added.
    if (paint.color.a > 0 && pose.Determinant() != 0) AddShapes(list, pose, GetRectTransform().LocalRect(), paint);
}

}  // namespace Platform
