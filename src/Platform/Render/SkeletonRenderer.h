#pragma once

#include <memory>

#include "Platform/Render/Renderer.h"

namespace Platform {

class SkeletonAnimation;
class SkeletonPicture;

/// Shows the `SkeletonAnimation` of its object in its present pose.
class SkeletonRenderer : public MeshRenderer {
public:
    void OnValidate() override;
    /// Of the picture in its rest pose.
    Rect Bounds() const override;
    void Draw(DrawList& list) override;

private:
    Rect CullingBounds() const override;
    /// Null while the object has no skeleton.
    const SkeletonPicture* Picture() const;

    mutable Ref<SkeletonAnimation> animation;
    mutable std::shared_ptr<const SkeletonPicture> picture;
};

}  // namespace Platform
