/*
 * Draws a skeleton's picture as one quad for each group of its SVG, moved by the bone of the same
 * name. `Follow` keeps the held picture in step with the animation's skeleton, and loading pairs
 * the groups with bones once, so that drawing only looks up poses by index.
 */
#include "Platform/Render/SkeletonPicture.h"

namespace Platform {

void SkeletonPicture::Follow(const SkeletonAnimation& animation, std::shared_ptr<const SkeletonPicture>& held) {
    const std::shared_ptr<const SkeletonData>& skeleton = animation.Skeleton();
    if (held && held->skeleton == skeleton) return;
    held = skeleton ? Assets::LoadNow<SkeletonPicture>(skeleton->Address() + "#picture") : nullptr;
}

std::shared_ptr<SkeletonPicture> SkeletonPicture::Load(const std::string& address) {
    auto picture = std::make_shared<SkeletonPicture>();
    // Cuts off the suffix that `Follow` appends, which leaves the skeleton's own address.
    picture->skeleton = Assets::LoadNow<SkeletonData>(address.substr(0, address.rfind('#')));
    try {
        picture->whole = Assets::LoadNow<Sprite>(picture->skeleton->picture);
    } catch (const ContentError& error) {
        throw ContentError(picture->skeleton->Address() + ".json: picture: " + error.what());
    }
    for (const std::string& group : picture->whole->Groups())
        picture->pieces.push_back({picture->whole->Group(group), picture->skeleton->FindBone(group)});
    // A picture without groups is drawn whole, with -1 for no bone.
    if (picture->pieces.empty()) picture->pieces.push_back({picture->whole, -1});
    return picture;
}

void SkeletonPicture::Draw(DrawList& list, const SkeletonAnimation& animation, const Affine& pose,
                           const Paint& paint) const {
    // Bones move SVG px, which count downwards from the top left corner.
    constexpr float unit = 1 / Sprite::PixelsPerUnit;
    // Flips y and moves the pivot to the pose's origin: a pivot at (16, 32) px lands at 16 - 16
    // and 32 - 32, in units of a pixel.
    const Affine fromSvg = pose * Affine{{unit, 0}, {0, -unit}, Vec2(-unit, unit) * whole->Pivot()};
    const Vec2 size = whole->Size();
    // Starts at the bottom edge and has a negative height, because y still counts downwards here.
    const Rect canvas{{0, size.y}, {size.x, -size.y}};

    animation.Pose(poses);
    Paint faded = paint;
    for (const Piece& piece : pieces) {
        const BonePose bone = piece.bone < 0 ? BonePose{} : poses[piece.bone];
        // Taken from the original paint each time, so one bone's alpha does not carry over to the
        // next piece.
        faded.color.a = paint.color.a * bone.alpha;
        list.AddQuad(piece.sprite.get(), fromSvg * bone.transform, canvas, DrawList::WholeSprite, faded);
    }
}

}  // namespace Platform
