/*
 * Reads a clip from JSON into channels, each a curve aimed at one property of one object, and
 * applies them to a scene object at a given time. Loading fixes the kind of target once, so
 * sampling only switches on it. `Sample` and `CheckFits` share `TargetOf` and `Drive`, which is
 * why a check fails with the same errors as playing would.
 */
#include "Platform/Animation/AnimationClip.h"

#include <fmt/format.h>

#include "Platform/Assets/JsonFile.h"
#include "Platform/Scene/Component.h"

namespace Platform {

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& address) {
    const JsonFile root(address);
    root.AllowOnly({"length", "loop", "curves"});

    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::filesystem::path(address).stem();
    clip->loop = root.Has("loop") && root["loop"].AsBool();
    for (const JsonNode& node : root["curves"].Items()) {
        clip->channels.push_back(ReadChannel(node));
        // Without a stated length the latest last key decides: curves that end at 0.3 and 0.5 give
        // 0.5.
        clip->length = std::max(clip->length, clip->channels.back().curve.EndTime());
    }
    // A stated length replaces the one found from the keys, so it may cut curves short or hold
    // their last values for longer.
    if (root.Has("length")) {
        clip->length = root["length"].AsFloat();
        if (clip->length < 0) root["length"].Fail("must not be negative");
    }
    // `Sample` takes the time modulo the length of a loop, which has no usable result for zero.
    if (clip->loop && clip->length == 0) root["loop"].Fail("a clip of no length cannot loop");
    return clip;
}

AnimationClip::Channel AnimationClip::ReadChannel(const JsonNode& node) {
    node.AllowOnly({"path", "property", "keys", "linear"});
    const std::string& property = node["property"].AsText();
    const Target target = property == "position"   ? Target::Position
                          : property == "scale"    ? Target::Scale
                          : property == "rotation" ? Target::Rotation
                          : property == "active"   ? Target::Active
                                                   : Target::Property;

    auto blend = node.Has("linear") && node["linear"].AsBool() ? KeyedCurve::Blend::Linear : KeyedCurve::Blend::Smooth;
    // Blending from 0 to 1 would give fractions, and `Sample` counts anything but 0 as active, so
    // the object would switch on too early.
    if (target == Target::Active) blend = KeyedCurve::Blend::Step;
    const size_t width = target == Target::Position || target == Target::Scale ? 2 : 1;
    return {node.Has("path") ? node["path"].AsText() : "", property, target, {node["keys"], width, blend}};
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    // With a length of 0.5, time 1.2 becomes 0.2 in a loop and 0.5 otherwise. A loop sampled at
    // exactly its length shows its start.
    time = loop ? std::fmod(time, length) : std::min(time, length);
    for (const Channel& channel : channels) {
        SceneObject* const object = &TargetOf(root, channel);
        const Vec2 value = channel.curve.At(time);
        switch (channel.target) {
            // Curves carry only x and y, so the object's own z is kept here and for scale.
            case Target::Position: object->SetLocalPosition({value, object->LocalPosition().z}); break;
            case Target::Scale: object->SetLocalScale({value, object->LocalScale().z}); break;
            case Target::Rotation: object->SetLocalRotation(RotationZ(value.x)); break;
            case Target::Active: object->SetActive(value.x != 0); break;
            case Target::Property: Drive(*object, channel, value.x); break;
        }
    }
}

void AnimationClip::CheckFits(SceneObject& root) const {
    for (const Channel& channel : channels) {
        const SceneObject& object = TargetOf(root, channel);
        // The built-in targets need nothing but the object itself; other properties also need a
        // component that knows them.
        if (channel.target == Target::Property) Drive(object, channel, std::nullopt);
    }
}

SceneObject& AnimationClip::TargetOf(SceneObject& root, const Channel& channel) const {
    if (channel.path.empty()) return root;
    if (const Ref<SceneObject> object = root.Find(channel.path)) return *object;
    throw ContentError(fmt::format("{}: \"{}\" has no child \"{}\"", Address(), root.Name(), channel.path));
}

// Components are asked in order and the search ends at the first that accepts, so a second one
// with the same property is not driven.
void AnimationClip::Drive(const SceneObject& object, const Channel& channel, std::optional<float> value) const {
    for (const Pin<Component>& component : object.Components())
        if (auto* animatable = component->As<IAnimatable>())
            if (value ? animatable->SetAnimatedProperty(channel.property, *value)
                      : animatable->HasAnimatedProperty(channel.property))
                return;
    throw ContentError(fmt::format("{}: \"{}\" has no property \"{}\"", Address(), object.Name(), channel.property));
}

}  // namespace Platform
