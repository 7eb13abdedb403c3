/*
 * Passes a label to the draw list in a box centred on its object.
 */
#include "Platform/Render/TextRenderer.h"

#include "Platform/Render/DrawList.h"

namespace Platform {

void TextRenderer::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields.Add("text", text);
    fields.Add("size", size);
    style.Declare(fields);
}

Rect TextRenderer::Bounds() const {
    // Allows one em per byte on every side: "Hi" at 0.4 adds 0.8 units each way.
    const Vec2 reach = size / 2.f + style.fontSize * static_cast<float>(text.size());
    return BoundsOf(GetTransform().LocalToWorld(), {-reach, reach * 2.f});
}

void TextRenderer::Draw(DrawList& list) {
    list.AddText(text, style, GetTransform().LocalToWorld(), {-size / 2.f, size}, GetPaint());
}

}  // namespace Platform
