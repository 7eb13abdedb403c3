#include "Platform/Render/LineRenderer.h"

#include <ranges>

#include "Platform/Core/Runtime.h"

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
    if (!traced.empty() && traced.back().position == worldPosition) return;
    const float width = Lerp(startWidth, endWidth, along) * widthMultiplier;
    traced.push_back({worldPosition, width, Lerp(startColor, endColor, along)});
}

Rect RibbonRenderer::Bounds() const {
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

void LineRenderer::Declare(Fields& fields) {
    RibbonRenderer::Declare(fields);
    fields.Add("points", points);
    fields.Add("worldSpace", worldSpace);
    fields.Add("loop", loop);
}

void LineRenderer::Trace() const {
    const Affine pose = worldSpace ? Affine{} : GetTransform().LocalToWorld();
    const auto last = static_cast<float>(std::max<size_t>(points.size(), 2) - 1);
    for (size_t i = 0; i < points.size(); ++i) AddPoint(pose.Point(points[i]), static_cast<float>(i) / last);
}

void TrailRenderer::Declare(Fields& fields) {
    RibbonRenderer::Declare(fields);
    fields.Add("time", time);
    fields.Add("minVertexDistance", minVertexDistance);
}

void TrailRenderer::OnValidate() { CheckField(time > 0, "time", "must be above 0"); }

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    std::erase_if(marks, [&](const Mark& mark) { return Time::Now() - mark.made > time; });
    const Vec2 position = Position();
    if (marks.empty() || glm::distance(marks.back().position, position) >= minVertexDistance) {
        marks.push_back({position, Time::Now()});
    }
}

void TrailRenderer::Trace() const {
    AddPoint(Position(), 0);
    for (const Mark& mark : std::views::reverse(marks)) {
        AddPoint(mark.position, Clamp01(static_cast<float>(Time::Now() - mark.made) / time));
    }
}

}  // namespace Platform
