/*
 * Hands a string and its style to the draw list, and declares the style's members beside its own
 * fields.
 */
#include "Platform/UI/Text.h"

#include "Platform/Render/DrawList.h"

namespace Platform {

void Text::Declare(Fields& fields) {
    Graphic::Declare(fields);
    fields.Add("text", text);
    style.Declare(fields);
}

void Text::AddShapes(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) {
    list.AddText(text, style, pose, area, paint);
}

}  // namespace Platform
