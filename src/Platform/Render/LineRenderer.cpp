/*
 * Turns a list of points into the ribbon trace that its base class measures and draws.
 */
#include "Platform/Render/LineRenderer.h"

namespace Platform {

void LineRenderer::Declare(Fields& fields) {
    RibbonRenderer::Declare(fields);
    fields.Add("points", points);
    fields.Add("worldSpace", worldSpace);
    fields.Add("loop", loop);
}

void LineRenderer::Trace() const {
    const Affine pose = worldSpace ? Affine{} : GetTransform().LocalToWorld();
    // Counting at least 2 points keeps a lone point from dividing by 0; of 5 points, the third
    // gets 2 / 4 = 0.5.
    const auto last = static_cast<float>(std::max<size_t>(points.size(), 2) - 1);
    for (size_t i = 0; i < points.size(); ++i) AddPoint(pose.Point(points[i]), static_cast<float>(i) / last);
}

}  // namespace Platform
