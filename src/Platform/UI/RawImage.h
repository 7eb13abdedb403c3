#pragma once

#include "Platform/Render/Sprite.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

/// The part `uvRect` of an endlessly repeating picture.
class RawImage final : public Graphic {
public:
    void Declare(Fields& fields) override;

    std::shared_ptr<const Sprite> texture;
    Rect uvRect{{0, 0}, {1, 1}};
    /// When above 0, the picture keeps this many layout units per pixel whatever the rectangle's size, and only the
    /// corner of `uvRect` counts.
    float pixelScale = 0;

protected:
    void AddShapes(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) override;
};

}  // namespace Platform
