#include "Platform/Animation/SkeletonTrack.h"

#include <cmath>

namespace Platform {

TrackEntry& SkeletonTrack::Set(TrackEntry entry, double now) {
    queue.clear();
    Begin(std::move(entry), now);
    heldAt = now;
    return current;
}

TrackEntry& SkeletonTrack::Add(TrackEntry entry, double now) {
    if (!Current()) return Set(std::move(entry), now);
    const bool finished = NextDue() == Never && End() <= now;
    if (finished && entry.delay <= 0) return Set(std::move(entry), now);

    queue.push_back(std::move(entry));
    if (queue.size() == 1) ScheduleChange(now);
    return queue.back();
}

double SkeletonTrack::NextDue() const {
    if (!current.animation) return Never;
    return std::min({NextEventTime(), changeAt, current.loop ? End() : Never});
}

const SkeletonEvent* SkeletonTrack::Advance(double now) {
    // On a tie the event comes first, so one at the very end is not lost; and the change of entry comes before the
    // next loop, so one at the very start is not raised for a loop that never plays.
    const double due = NextDue();
    if (due == NextEventTime()) return &current.animation->events[nextEvent++];
    if (due == changeAt) {
        TrackEntry next = std::move(queue.front());
        queue.erase(queue.begin());
        Begin(std::move(next), due);
    } else {
        // A clock that has run through whole loops, as a fast one does in a frame, passes over them and their events
        // to the loop that ends at or after the time caught up to: now, or the change of entry.
        const double upTo = std::min(now, changeAt);
        const double passed = std::max(std::ceil((upTo - due) / current.Duration()) - 1, 0.0);
        current.start = due + passed * current.Duration();
        nextEvent = 0;
        // A clock too large to tell the loop's end from its start goes on in the next frame.
        if (End() <= current.start) heldAt = now;
    }
    return nullptr;
}

void SkeletonTrack::Begin(TrackEntry entry, double time) {
    fadingOut = std::exchange(current, std::move(entry));
    current.start = begunAt = time;
    nextEvent = 0;
    ScheduleChange(time);
}

void SkeletonTrack::ScheduleChange(double now) {
    if (queue.empty()) changeAt = Never;
    else changeAt = (current.loop ? End() : std::max(End(), now)) + std::max(queue.front().delay, 0.f);
}

double SkeletonTrack::NextEventTime() const {
    const auto& events = current.animation->events;
    return nextEvent < events.size() ? current.start + events[nextEvent].time : Never;
}

void SkeletonTrack::Apply(size_t bone, double now, BoneOffset& offset) const {
    if (!current.animation) return;
    BoneOffset old = offset;
    Apply(current, bone, now, offset);

    const float weight = static_cast<float>(now - begunAt) / CrossFadeTime;
    if (!fadingOut.animation || weight >= 1) return;
    Apply(fadingOut, bone, now, old);
    offset = {offset.rotation + std::remainder(old.rotation - offset.rotation, 360.f) * (1 - weight),
              Lerp(old.move, offset.move, weight), Lerp(old.scale, offset.scale, weight),
              Lerp(old.alpha, offset.alpha, weight)};
}

void SkeletonTrack::Apply(const TrackEntry& entry, size_t bone, double now, BoneOffset& offset) {
    auto time = static_cast<float>(now - entry.start);
    if (time >= entry.Duration()) time = entry.loop ? std::fmod(time, entry.Duration()) : entry.Duration();

    const SkeletonData::BoneCurves& curves = entry.animation->bones[bone];
    if (!curves.rotate.IsEmpty()) offset.rotation = curves.rotate.At(time).x;
    if (!curves.move.IsEmpty()) offset.move = curves.move.At(time);
    if (!curves.scale.IsEmpty()) offset.scale = curves.scale.At(time);
    if (!curves.alpha.IsEmpty()) offset.alpha = curves.alpha.At(time).x;
}

}  // namespace Platform
