/*
 * Draws a sprite at its object's pose, with Bounds and Draw sharing one flipped transform so that
 * they agree.
 */
#include "Platform/Render/SpriteRenderer.h"

#include "Platform/Render/DrawList.h"

namespace Platform {

void SpriteRenderer::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields.Add("sprite", sprite);
    fields.Add("flipX", flipX);
    fields.Add("flipY", flipY);
}

Affine SpriteRenderer::Pose() const {
    const Affine pose = GetTransform().LocalToWorld();
    // Negating an axis but not the origin mirrors the picture about its pivot.
    return {flipX ? -pose.x : pose.x, flipY ? -pose.y : pose.y, pose.origin};
}

Rect SpriteRenderer::Bounds() const { return BoundsOf(Pose(), sprite ? sprite->LocalBounds() : Rect{}); }

void SpriteRenderer::Draw(DrawList& list) {
    if (sprite) list.AddSprite(*sprite, Pose(), GetPaint());
}

}  // namespace Platform
