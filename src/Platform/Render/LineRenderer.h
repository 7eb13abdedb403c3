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

/// The path its object took in the last `time` seconds, starting at the object.
class TrailRenderer : public RibbonRenderer {
public:
    TrailRenderer() { endWidth = 0; }

    void Declare(Fields& fields) override;
    void OnValidate() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override { DrawRibbon(list, false); }

    /// Forgets the path so far, as after a jump.
    void Clear() { marks.clear(); }

    float time = 0.3f;
    float minVertexDistance = 0.1f;

private:
    struct Mark {
        Vec2 position{0};
        double made;
    };

    void Trace() const override;

    /// Oldest first.
    std::vector<Mark> marks;
};

}  // namespace Platform
