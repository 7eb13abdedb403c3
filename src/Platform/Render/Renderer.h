#pragma once

#include "Platform/Render/Drawable.h"
#include "Platform/Render/Material.h"

namespace Platform {

struct Paint;

/// Shows something at its object's place in the world. Below a canvas, where a unit is one pixel of the layout, it is
/// drawn among the canvas's images.
class Renderer : public Drawable {
public:
    void Declare(Fields& fields) override;
    bool IsVisible(const DrawList& list) const override;

    /// The upright rectangle of the world that it covers.
    virtual Rect Bounds() const = 0;

    /// The most pieces (particles, or the marks of a trail) that one renderer holds. Past it pieces are dropped, so
    /// that however its fields are set, a frame's work on a renderer stays bounded.
    static constexpr size_t MostPieces = 2000;

    /// Multiplies what is drawn.
    Color color;
    Material material;
    /// Adds light in place of covering what is behind.
    bool additive = false;

protected:
    Paint GetPaint() const;
    /// It is not drawn while this is off the screen.
    virtual Rect CullingBounds() const { return Bounds(); }
};

/// A renderer whose shape is built from parts, frame by frame.
class MeshRenderer : public Renderer {};

}  // namespace Platform
