#pragma once

#include <memory>
#include <vector>

#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Render/Sprite.h"

namespace Platform {

/// A skeleton's picture cut into its moving parts, shared by everything that shows that skeleton.
class SkeletonPicture : public Asset {
public:
    /// Makes `held` the picture of the animation's present skeleton, or null when it has none.
    static void Follow(const SkeletonAnimation& animation, std::shared_ptr<const SkeletonPicture>& held);
    static std::shared_ptr<SkeletonPicture> Load(const std::string& address);

    const Sprite& Whole() const { return *whole; }
    /// As `DrawList::AddSprite` would draw the whole picture, but with its bones posed.
    void Draw(DrawList& list, const SkeletonAnimation& animation, const Affine& pose, const Paint& paint) const;

private:
    struct Piece {
        std::shared_ptr<const Sprite> sprite;
        /// -1 for one that stands still.
        int bone;
    };

    std::shared_ptr<const SkeletonData> skeleton;
    std::shared_ptr<const Sprite> whole;
    std::vector<Piece> pieces;
    mutable std::vector<BonePose> poses;
};

}  // namespace Platform
