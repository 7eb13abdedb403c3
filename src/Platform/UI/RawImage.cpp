#include "Platform/UI/RawImage.h"

#include "Platform/Render/DrawList.h"

namespace Platform {

void RawImage::Declare(Fields& fields) {
    Graphic::Declare(fields);
    fields.Require("texture", texture);
    fields.Add("uvRect", uvRect);
    fields.Add("pixelScale", pixelScale);
}

void RawImage::AddShapes(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) {
    if (!texture || area.size.x <= 0 || area.size.y <= 0) return;
    // Whole repeats are dropped, so that an offset that grows for hours keeps its precision.
    const Rect uv{glm::fract(uvRect.min), pixelScale > 0 ? area.size / (texture->Size() * pixelScale) : uvRect.size};
    list.AddRepeated(*texture, pose, area, uv, paint);
}

}  // namespace Platform
