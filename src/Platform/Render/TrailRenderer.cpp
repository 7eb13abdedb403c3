/*
 * Marks where the object has been and feeds the ribbon from the object back to the oldest mark.
 * LateUpdate appends in time order, so the surplus is cut from the front.
 */
#include "Platform/Render/TrailRenderer.h"

#include <ranges>

#include "Platform/Core/Runtime.h"

namespace Platform {
void TrailRenderer::Declare(Fields& fields) {
    RibbonRenderer::Declare(fields);
    fields.Add("time", time);
    fields.Add("minVertexDistance", minVertexDistance);
}

void TrailRenderer::OnValidate() { CheckField(time > 0, "time", "must be above 0"); }

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    // Otherwise a trail enabled again soon could join its old place to the new one.
    Clear();
}

void TrailRenderer::LateUpdate() {
    std::erase_if(marks, [&](const Mark& mark) { return Time::Now() - mark.made > time; });
    const Vec2 position = Position();
    if (marks.empty() || glm::distance(marks.back().position, position) >= minVertexDistance)
        marks.push_back({position, Time::Now()});
    // However long the trail lasts, the oldest marks go first.
    if (marks.size() > MostPieces) marks.erase(marks.begin(), marks.end() - MostPieces);
}

void TrailRenderer::Trace() const {
    AddPoint(Position(), 0);
    // A mark 0.15 s old in a 0.3 s trail gets 0.5.
    for (const Mark& mark : std::views::reverse(marks))
        AddPoint(mark.position, Clamp01(static_cast<float>(Time::Now() - mark.made) / time));
}

}  // namespace Platform
