#pragma once

#include <vector>

#include "Platform/Render/RibbonRenderer.h"

namespace Platform {

/// A line through given points.
class LineRenderer : public RibbonRenderer {
public:
    void Declare(Fields& fields) override;
    void Draw(DrawList& list) override { DrawRibbon(list, loop); }

    std::vector<Vec3> points;
    /// Otherwise the points are relative to the object.
    bool worldSpace = true;
    /// Joins the last point to the first.
    bool loop = false;

private:
    void Trace() const override;
};

}  // namespace Platform
