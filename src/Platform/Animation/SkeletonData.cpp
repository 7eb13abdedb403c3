/*
 * Loads a skeleton from JSON: bones first, then animations whose curves are stored by bone index.
 * Names are resolved and checked while reading, so playback can work with indices and sorted
 * events. Bad content fails at the node that holds it.
 */
#include "Platform/Animation/SkeletonData.h"

#include "Platform/Assets/JsonFile.h"

namespace Platform {
namespace {

/// Keeps the number of loops that fit in one frame small.
constexpr float ShortestDuration = 0.001f;

// `soFar` holds only the bones read before this one. A parent therefore has a lower index than its
// child, and neither a cycle nor a bone that is its own parent can load. Posing in a single pass
// depends on this order.
SkeletonData::Bone ReadBone(const JsonNode& node, const SkeletonData& soFar) {
    node.AllowOnly({"name", "parent", "pivot"});
    SkeletonData::Bone bone{.name = node["name"].AsText(), .pivot = Read<Vec2>(node["pivot"])};
    if (soFar.FindBone(bone.name) >= 0) node["name"].Fail("another bone has this name");
    if (node.Has("parent")) {
        bone.parent = soFar.FindBone(node["parent"].AsText());
        if (bone.parent < 0) node["parent"].Fail("no earlier bone has this name");
    }
    return bone;
}

SkeletonData::BoneCurves ReadCurves(const JsonNode& node) {
    node.AllowOnly({"rotate", "move", "scale", "alpha", "linear"});
    const bool linear = node.Has("linear") && node["linear"].AsBool();
    const auto curve = [&](std::string_view name, size_t width) {
        // A curve that is left out has no keys, so `IsEmpty` must be asked before `At` or
        // `EndTime`.
        if (!node.Has(name)) return KeyedCurve();
        return KeyedCurve(node[name], width, linear ? KeyedCurve::Blend::Linear : KeyedCurve::Blend::Smooth);
    };
    return {curve("rotate", 1), curve("move", 2), curve("scale", 2), curve("alpha", 1)};
}

SkeletonEvent ReadEvent(const JsonNode& node, float duration) {
    node.AllowOnly({"name", "time"});
    SkeletonEvent event{node["name"].AsText(), node["time"].AsFloat()};
    // Both ends count as inside: an event may lie at 0 or exactly at the duration.
    if (event.time < 0 || event.time > duration) node["time"].Fail("lies outside the animation");
    return event;
}

SkeletonData::Animation ReadAnimation(const std::string& name, const JsonNode& node, const SkeletonData& skeleton) {
    node.AllowOnly({"duration", "events", "bones"});
    SkeletonData::Animation animation{.name = name, .duration = node["duration"].AsFloat()};
    if (animation.duration < ShortestDuration) node["duration"].Fail("must be at least a millisecond");

    if (node.Has("events")) {
        for (const JsonNode& item : node["events"].Items()) {
            const SkeletonEvent event = ReadEvent(item, animation.duration);
            auto& events = animation.events;
            // Keeps events sorted by time whatever their order in the file, and those of equal
            // time in file order: A at 0.5, B at 0.2 and C at 0.2 become B, C, A.
            events.insert(std::ranges::upper_bound(events, event.time, {}, &SkeletonEvent::time), event);
        }
    }

    // Gives every bone an entry at its own index, so bones that the animation does not mention
    // simply have keyless curves.
    animation.bones.resize(skeleton.bones.size());
    if (!node.Has("bones")) return animation;
    for (const auto& [boneName, curves] : node["bones"].Members()) {
        const int bone = skeleton.FindBone(boneName);
        if (bone < 0) curves.Fail("there is no such bone");
        animation.bones[bone] = ReadCurves(curves);
    }
    return animation;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& address) {
    const JsonFile root(address);
    root.AllowOnly({"picture", "bones", "animations"});

    auto skeleton = std::make_shared<SkeletonData>();
    skeleton->picture = root["picture"].AsText();
    // Each bone is added before the next is read, which is how a later one finds its parent.
    // Animations come afterwards because they need the full list to look up bones and size their
    // curves.
    for (const JsonNode& bone : root["bones"].Items()) skeleton->bones.push_back(ReadBone(bone, *skeleton));
    for (const auto& [name, animation] : root["animations"].Members())
        skeleton->animations.push_back(ReadAnimation(name, animation, *skeleton));
    return skeleton;
}

int SkeletonData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

// The result points into `animations`, so it is good only while this skeleton lives and that list
// stays unchanged.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace Platform
