#pragma once

#include "Platform/Render/Renderer.h"

namespace Platform {

/// Shows the `SkeletonAnimation` of its object in its present pose.
class SkeletonRenderer : public MeshRenderer {
public:
    /// Of the picture in its rest pose.
    Rect Bounds() const override;
    bool IsVisible(const DrawList& list) const override;
    void Draw(DrawList& list) override;
};

}  // namespace Platform
