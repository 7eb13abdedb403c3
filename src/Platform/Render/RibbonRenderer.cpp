/*
 * Collects a ribbon's points from the derived class and uses them for both bounds and drawing.
 * `Traced` empties the shared buffer and calls `Trace`, which fills it through `AddPoint`; the
 * buffer is mutable because this happens in const methods.
 */
#include "Platform/Render/RibbonRenderer.h"

namespace Platform {

void RibbonRenderer::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields.Add("startWidth", startWidth);
    fields.Add("endWidth", endWidth);
    fields.Add("widthMultiplier", widthMultiplier);
    fields.Add("startColor", startColor);
    fields.Add("endColor", endColor);
}

const std::vector<RibbonPoint>& RibbonRenderer::Traced() const {
    traced.clear();
    Trace();
    return traced;
}

void RibbonRenderer::AddPoint(Vec2 worldPosition, float along) const {
    // Two equal points in a row would make a piece without length or direction, so the second is
    // dropped.
    if (!traced.empty() && traced.back().position == worldPosition) return;
    const float width = Lerp(startWidth, endWidth, along) * widthMultiplier;
    traced.push_back({worldPosition, width, Lerp(startColor, endColor, along)});
}

Rect RibbonRenderer::Bounds() const {
    // This call also refills `traced`, which the lines below read directly.
    if (Traced().empty()) return {Position(), {0, 0}};
    Vec2 low = traced.front().position, high = low;
    for (const RibbonPoint& point : traced) {
        low = glm::min(low, point.position - point.width / 2);
        high = glm::max(high, point.position + point.width / 2);
    }
    return {low, high - low};
}

void RibbonRenderer::DrawRibbon(DrawList& list, bool closed) const {
    if (startColor.a > 0 || endColor.a > 0) list.AddRibbon(Traced(), closed, GetPaint());
}

}  // namespace Platform
