#pragma once

#include <limits>
#include <vector>

#include "Platform/Animation/SkeletonData.h"
#include "Platform/Core/Signal.h"

namespace Platform {

/// One playing of an animation on a track.
class TrackEntry {
public:
    TrackEntry() = default;
    TrackEntry(const SkeletonData::Animation& animation, bool loop, float delay = 0)
        : animation(&animation), loop(loop), delay(delay) {}

    const std::string& Name() const { return animation->name; }
    float Duration() const { return animation->duration; }
    bool IsLooping() const { return loop; }

    /// The events of this entry alone, raised before the skeleton's own `Event`.
    Signal<const TrackEntry&, const SkeletonEvent&> Event;

private:
    friend class SkeletonTrack;

    const SkeletonData::Animation* animation = nullptr;
    bool loop = false;
    float delay = 0;
    /// When its present loop began.
    double start = 0;
};

/// How one bone differs from its rest pose, before its parents are applied.
struct BoneOffset {
    float rotation = 0;
    Vec2 move{0}, scale{1};
    float alpha = 1;
};

/// The current entry of one track and those queued behind it. All times are on the skeleton's clock.
class SkeletonTrack {
public:
    static constexpr double Never = std::numeric_limits<double>::infinity();
    static constexpr float CrossFadeTime = 0.1f;

    TrackEntry* Current() { return current.animation ? &current : nullptr; }
    TrackEntry& Set(TrackEntry entry, double now);
    TrackEntry& Add(TrackEntry entry, double now);

    /// When the next event, end of a loop or change of entry is due.
    double NextDue() const;
    /// Carries out what `NextDue` stands for, and gives the event if it was one. The loops that would begin and end
    /// before `now` (or before the change of entry) are passed over with their events: however fast the skeleton
    /// runs, one catching up raises each event of an entry at most twice.
    const SkeletonEvent* Advance(double now);
    /// Whether what is due waits for the next frame: the current entry was started by a call at `now`, rather than by
    /// the passing of time, or the clock has grown too large to tell the end of its loop from the start.
    bool IsHeldAt(double now) const { return heldAt == now; }

    /// Overwrites what this track animates of the bone.
    void Apply(size_t bone, double now, BoneOffset& offset) const;

private:
    void Begin(TrackEntry entry, double time);
    void ScheduleChange(double now);
    double NextEventTime() const;
    double End() const { return current.start + current.Duration(); }
    static void Apply(const TrackEntry& entry, size_t bone, double now, BoneOffset& offset);

    TrackEntry current, fadingOut;
    std::vector<TrackEntry> queue;
    size_t nextEvent = 0;
    double changeAt = Never, begunAt = 0, heldAt = Never;
};

}  // namespace Platform
