#include "Platform/Render/SkeletonRenderer.h"

#include "Platform/Render/SkeletonPicture.h"

namespace Platform {
namespace {

/// How far limbs may swing out of the rest pose's picture, as a share of its size.
constexpr float Swing = 0.5f;

}  // namespace

void SkeletonRenderer::OnValidate() {
    Picture();
    CheckField(static_cast<bool>(animation), "SkeletonRenderer", "its object needs a SkeletonAnimation");
}

const SkeletonPicture* SkeletonRenderer::Picture() const {
    if (!animation) animation = GetComponent<SkeletonAnimation>();
    if (!animation) return nullptr;
    SkeletonPicture::Follow(*animation, picture);
    return picture.get();
}

Rect SkeletonRenderer::Bounds() const {
    return BoundsOf(GetTransform().LocalToWorld(), Picture() ? picture->Whole().LocalBounds() : Rect{});
}

Rect SkeletonRenderer::CullingBounds() const {
    const Rect rest = Bounds();
    return {rest.min - rest.size * Swing, rest.size * (1 + 2 * Swing)};
}

void SkeletonRenderer::Draw(DrawList& list) {
    if (Picture()) picture->Draw(list, *animation, GetTransform().LocalToWorld(), GetPaint());
}

}  // namespace Platform
