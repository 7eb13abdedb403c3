#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/KeyedCurve.h"
#include "Platform/Assets/Assets.h"

namespace Platform {

/// A named moment of an animation.
struct SkeletonEvent {
    std::string name;
    float time = 0;
};

/// The bones and animations of one picture whose top-level groups move separately (`X.skeleton`).
/// Pivots and moves are picture pixels with y down, and rotations are degrees clockwise, relative to the rest pose.
class SkeletonData : public Asset {
public:
    /// Carries the picture's group of the same name, if there is one.
    struct Bone {
        std::string name;
        /// An earlier bone, or -1.
        int parent = -1;
        Vec2 pivot{0};
    };

    /// A curve without keys leaves the bone as it is.
    struct BoneCurves {
        KeyedCurve rotate, move, scale, alpha;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        /// In order of time.
        std::vector<SkeletonEvent> events;
        /// One for each bone.
        std::vector<BoneCurves> bones;
    };

    static std::shared_ptr<SkeletonData> Load(const std::string& address);

    /// -1 when there is no such bone.
    int FindBone(std::string_view name) const;
    /// Null when there is no such animation.
    const Animation* FindAnimation(std::string_view name) const;

    /// The picture's address.
    std::string picture;
    std::vector<Bone> bones;
    std::vector<Animation> animations;
};

}  // namespace Platform
