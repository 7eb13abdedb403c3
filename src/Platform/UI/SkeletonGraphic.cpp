/*
 * Draws the skeleton animation beside it on a canvas, bringing `picture` up to date on validation
 * and again before each drawing.
 */
#include "Platform/UI/SkeletonGraphic.h"

#include "Platform/Render/SkeletonPicture.h"

namespace Platform {

void SkeletonGraphic::OnValidate() {
    Graphic::OnValidate();
    SkeletonPicture::Follow(Animation(), picture);
}

void SkeletonGraphic::AddShapes(DrawList& list, const Affine& pose, const Rect&, const Paint& paint) {
    constexpr Affine unitsToPixels{{Sprite::PixelsPerUnit, 0}, {0, Sprite::PixelsPerUnit}};
    SkeletonPicture::Follow(Animation(), picture);
    // The unit scale applies first, then the pose.
    if (picture) picture->Draw(list, Animation(), pose * unitsToPixels, paint);
}

}  // namespace Platform
