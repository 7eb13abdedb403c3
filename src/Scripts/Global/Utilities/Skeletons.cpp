/*
 * Starts and queues skeleton animations; Play and ThenPlay return the skeleton, so calls can be
 * chained.
 */
#include "Scripts/Global/Utilities/Skeletons.h"

namespace Qorbel::Lumvark::Global::Utilities {

TrackEntry& PlayGetEntry(SkeletonAnimation& skeleton, int track, std::string_view name, bool loop, bool force) {
    TrackEntry* current = skeleton.Current(track);
    // Only the name is compared: a current entry that is kept also keeps its own loop setting and
    // progress. Force starts it over.
    return !force && current && current->Name() == name ? *current : skeleton.SetAnimation(track, name, loop);
}

SkeletonAnimation& Play(SkeletonAnimation& skeleton, int track, std::string_view name, bool loop, bool force) {
    PlayGetEntry(skeleton, track, name, loop, force);
    return skeleton;
}

SkeletonAnimation& ThenPlay(SkeletonAnimation& skeleton, int track, std::string_view name, bool loop, float delay) {
    if (skeleton.HasAnimation(name)) skeleton.AddAnimation(track, name, loop, delay);
    return skeleton;
}

}  // namespace Qorbel::Lumvark::Global::Utilities
