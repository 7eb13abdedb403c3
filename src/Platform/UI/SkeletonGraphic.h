#pragma once

#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/UI/Graphic.h"

namespace Platform {

class SkeletonPicture;

/// Shows the `SkeletonAnimation` of its object, one layout unit to the picture's pixel, with the picture's pivot on the
/// object. Presses pass through it by default.
class SkeletonGraphic final : public Graphic {
public:
    using Needs = Siblings<SkeletonAnimation>;

    SkeletonGraphic() { blocksPointer = false; }
    void OnValidate() override;

    SkeletonAnimation& Animation() const { return *GetComponent<SkeletonAnimation>(); }

protected:
    void AddShapes(DrawList& list, const Affine& pose, const Rect& area, const Paint& paint) override;

private:
    std::shared_ptr<const SkeletonPicture> picture;
};

}  // namespace Platform
