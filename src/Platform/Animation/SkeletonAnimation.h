#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/SkeletonTrack.h"
#include "Platform/Scene/Component.h"

namespace Platform {

/// Where a bone has carried its part of the picture.
struct BonePose {
    /// From picture pixels (y down) in the rest pose to picture pixels now.
    Affine transform;
    float alpha = 1;
};

class SkeletonClocks;

/// Plays a skeleton's animations on numbered tracks, in the world or in the interface; a higher track overrides what
/// it animates. Time runs and events are raised while it is enabled, but bones are posed only on request.
/// It can be used before it wakes, and event handlers may change tracks or destroy anything. However fast it runs, a
/// frame's work stays bounded: the loops that come round whole within one frame are passed over with their events.
/// An entry that it hands out is good until the tracks next change: use it at once, do not keep it.
class SkeletonAnimation : public Component {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<const SkeletonData>& Skeleton() const { return skeleton; }
    /// Clears the tracks.
    void SetSkeleton(std::shared_ptr<const SkeletonData> data);
    bool HasAnimation(std::string_view name) const { return skeleton && skeleton->FindAnimation(name); }
    /// For a refusal: the skeleton's file, for the author to look into ("its skeleton X.skeleton.json").
    std::string SkeletonFile() const;

    /// Replaces the track's current entry and drops its queue. Throws when there is no such animation.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an entry to start `delay` seconds after the one before it completes (or completes its present loop).
    /// With nothing left to wait for it starts at once. Throws when there is no such animation.
    TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    /// Null for an empty track. A finished entry stays current, holding its last pose, until it is replaced.
    TrackEntry* Current(int track);
    /// Back to the rest pose.
    void ClearTracks();

    /// Gives one pose for each bone of the skeleton. Reuse the buffer.
    void Pose(std::vector<BonePose>& poses) const;

    /// The events of every entry on every track.
    Signal<const TrackEntry&, const SkeletonEvent&> Event;

private:
    friend SkeletonClocks;

    double Now() const;
    const SkeletonData::Animation& AnimationNamed(std::string_view name) const;
    SkeletonTrack& TrackAt(int track);
    /// Tells the clock when there is next something to do.
    void Reschedule();
    void CatchUp();

    std::shared_ptr<const SkeletonData> skeleton;
    std::vector<SkeletonTrack> tracks;
    /// While enabled the time is kept by `SkeletonClocks`, in this slot.
    int clockSlot = -1;
    double stoppedAt = 0;
    float timeScale = 1;
    /// What a template plays on track 0 to begin with.
    std::string firstAnimation;
    bool loopFirst = true;
};

}  // namespace Platform
