#pragma once

#include <memory>

#include "Platform/Render/Renderer.h"
#include "Platform/Render/Sprite.h"

namespace Platform {

/// Shows one picture, 100 SVG px to the unit, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    void Declare(Fields& fields) override;
    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    std::shared_ptr<const Sprite> sprite;
    bool flipX = false, flipY = false;

private:
    Affine Pose() const;
};

}  // namespace Platform
