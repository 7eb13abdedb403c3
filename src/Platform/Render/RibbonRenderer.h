#pragma once

#include <vector>

#include "Platform/Render/DrawList.h"
#include "Platform/Render/Renderer.h"

namespace Platform {

/// A band whose width and colour change from its start to its end. Widths are in units, whatever the object's scale.
class RibbonRenderer : public Renderer {
public:
    void Declare(Fields& fields) override;
    Rect Bounds() const override;

    float startWidth = 0.1f, endWidth = 0.1f, widthMultiplier = 1;
    Color startColor, endColor;

protected:
    /// Calls `AddPoint` for each point, from start to end.
    virtual void Trace() const = 0;
    /// `along` runs from 0 at the start to 1 at the end.
    void AddPoint(Vec2 worldPosition, float along) const;
    void DrawRibbon(DrawList& list, bool closed) const;

private:
    const std::vector<RibbonPoint>& Traced() const;

    mutable std::vector<RibbonPoint> traced;
};

}  // namespace Platform
