#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Animation/SkeletonData.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global::Utilities {

/// Plays the animation on the track; unless forced, one of that name that is already current is left alone.
TrackEntry& PlayGetEntry(SkeletonAnimation& skeleton, int track, std::string_view name, bool loop, bool force = false);
SkeletonAnimation& Play(SkeletonAnimation& skeleton, int track, std::string_view name, bool loop, bool force = false);
/// Queues the animation after the current one, if the skeleton has it.
SkeletonAnimation& ThenPlay(SkeletonAnimation& skeleton, int track, std::string_view name, bool loop, float delay = 0);
inline bool IsHaveAnimation(const SkeletonAnimation& skeleton, std::string_view name) {
    return skeleton.HasAnimation(name);
}

/// Hands `handler` the name of every event that the skeleton raises, for as long as `listener` exists.
template <class Handler>
void OnEvent(SkeletonAnimation& skeleton, const Object& listener, Handler handler) {
    skeleton.Event.Connect(listener, [handler](const TrackEntry&, const SkeletonEvent& event) { handler(event.name); });
}

}  // namespace Qorbel::Lumvark::Global::Utilities
