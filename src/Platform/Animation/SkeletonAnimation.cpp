/*
 * Runs animation tracks against a time kept in a shared clock slot, and turns them into bone poses
 * on request. Each change to the tracks goes through `Reschedule`, which stores the earliest
 * moment at which a track needs attention. `CatchUp` then steps the due tracks, raises their
 * events and reschedules. While the component is disabled it has no slot, and its time stands
 * still in `stoppedAt`.
 */
#include "Platform/Animation/SkeletonAnimation.h"

#include <fmt/format.h>

#include "Platform/Animation/SkeletonClocks.h"

namespace Platform {
namespace {

Affine AboutPivot(const BoneOffset& offset, Vec2 pivot) {
    // With y down, the usual turn from x toward y is clockwise.
    const Vec2 turn = offset.rotation == 0 ? Vec2{1, 0} : DirectionOf(offset.rotation);
    Affine transform{turn * offset.scale.x, Vec2{-turn.y, turn.x} * offset.scale.y};
    // Picks the origin so that the pivot lands on itself plus the move. With pivot (10, 0), scale
    // 2 and no turn or move, the direction is (20, 0) and the origin (-10, 0), so the pivot stays
    // at (10, 0).
    transform.origin = pivot + offset.move - transform.Direction(pivot);
    return transform;
}

}  // namespace

void SkeletonAnimation::Declare(Fields& fields) {
    fields.Require("skeleton", skeleton);
    fields.Add("animation", firstAnimation);
    fields.Add("loop", loopFirst);
    fields.Add("timeScale", timeScale);
}

void SkeletonAnimation::OnValidate() {
    CheckField(timeScale >= 0, "timeScale", "must not be negative");
    if (firstAnimation.empty()) return;
    CheckField(HasAnimation(firstAnimation), "animation", SkeletonFile() + " has no such animation");
    SetAnimation(0, firstAnimation, loopFirst);
}

std::string SkeletonAnimation::SkeletonFile() const {
    return skeleton ? "its skeleton " + skeleton->Address() + ".json" : "it has no skeleton, so it";
}

void SkeletonAnimation::OnEnable() {
    // Resumes from the time at which it was disabled. A new slot is due never, so `Reschedule`
    // must follow for tracks that were set before.
    clockSlot = SkeletonClocks::Get().Add({.now = stoppedAt, .speed = timeScale, .owner = this});
    Reschedule();
}

void SkeletonAnimation::OnDisable() {
    // The time must be read before the slot is given up; with the slot at -1, `Now` returns
    // `stoppedAt`.
    stoppedAt = Now();
    SkeletonClocks::Get().Remove(std::exchange(clockSlot, -1));
}

void SkeletonAnimation::SetSkeleton(std::shared_ptr<const SkeletonData> data) {
    // The entries were made from the old skeleton's animations, so they go before it does.
    ClearTracks();
    skeleton = std::move(data);
}

TrackEntry& SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    TrackEntry& entry = TrackAt(track).Set({AnimationNamed(name), loop}, Now());
    Reschedule();
    return entry;
}

TrackEntry& SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackEntry& entry = TrackAt(track).Add({AnimationNamed(name), loop, delay}, Now());
    Reschedule();
    return entry;
}

TrackEntry* SkeletonAnimation::Current(int track) {
    return track >= 0 && track < std::ssize(tracks) ? tracks[track].Current() : nullptr;
}

void SkeletonAnimation::ClearTracks() {
    tracks.clear();
    Reschedule();
}

void SkeletonAnimation::Pose(std::vector<BonePose>& poses) const {
    poses.resize(skeleton ? skeleton->bones.size() : 0);
    const double now = Now();
    for (size_t i = 0; i < poses.size(); ++i) {
        const SkeletonData::Bone& bone = skeleton->bones[i];
        BoneOffset offset;
        // Tracks apply in rising order to the same offset, which lets a higher one override a
        // lower.
        for (const SkeletonTrack& track : tracks) track.Apply(i, now, offset);
        // Loading accepts only an earlier bone as parent, so the parent's pose is already finished
        // in this pass.
        const BonePose parent = bone.parent < 0 ? BonePose{} : poses[bone.parent];
        poses[i] = {parent.transform * AboutPivot(offset, bone.pivot), parent.alpha * offset.alpha};
    }
}

double SkeletonAnimation::Now() const { return clockSlot < 0 ? stoppedAt : SkeletonClocks::Get()[clockSlot].now; }

const SkeletonData::Animation& SkeletonAnimation::AnimationNamed(std::string_view name) const {
    if (const auto* animation = skeleton ? skeleton->FindAnimation(name) : nullptr) return *animation;
    throw ContentError(
        fmt::format("{}: there is no animation \"{}\"", skeleton ? skeleton->Address() : "No skeleton", name));
}

SkeletonTrack& SkeletonAnimation::TrackAt(int track) {
    // Using track 2 first also creates empty tracks 0 and 1. A negative number skips the resize
    // and makes `at` throw.
    if (track >= std::ssize(tracks)) tracks.resize(track + 1);
    return tracks.at(track);
}

void SkeletonAnimation::Reschedule() {
    // Without a slot there is nothing to tell; `OnEnable` calls this again once there is one.
    if (clockSlot < 0) return;
    double due = SkeletonTrack::Never;
    for (const SkeletonTrack& track : tracks) due = std::min(due, track.NextDue());
    SkeletonClocks::Get()[clockSlot].due = due;
}

void SkeletonAnimation::CatchUp() {
    // A handler may destroy this component while the loop still needs its members.
    const Pin<SkeletonAnimation> self(this);
    const double now = Now();
    // A handler may change anything, so each step looks at the tracks afresh. What a handler starts waits for the next
    // frame; otherwise an event at time 0 that restarts its own animation would never let this one end.
    const auto isDue = [&](size_t track) {
        // The slot is checked at each step, so a handler that disables the component also ends the
        // remaining events.
        return clockSlot >= 0 && track < tracks.size() && tracks[track].NextDue() <= now &&
               !tracks[track].IsHeldAt(now);
    };
    for (size_t track = 0; track < tracks.size(); ++track) {
        while (isDue(track)) {
            const SkeletonEvent* event = tracks[track].Advance(now);
            if (!event) continue;
            // The event belongs to the skeleton's data, and a handler may set another skeleton.
            // The entry is copied below for the same reason: the first handler may replace it
            // before the second signal passes it on.
            const auto keepsEventAlive = skeleton;
            const TrackEntry entry = *tracks[track].Current();
            entry.Event.Emit(entry, *event);
            Event.Emit(entry, *event);
        }
    }
    Reschedule();
}

}  // namespace Platform
