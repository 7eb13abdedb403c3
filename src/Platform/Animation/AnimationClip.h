#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/KeyedCurve.h"
#include "Platform/Assets/Assets.h"

namespace Platform {

class SceneObject;

/// A component with named numbers that clips can drive, such as "alpha".
class IAnimatable {
public:
    /// False when the component has no such property.
    virtual bool SetAnimatedProperty(std::string_view name, float value) = 0;
    virtual bool HasAnimatedProperty(std::string_view name) const = 0;

protected:
    ~IAnimatable() = default;
};

/// Keyed curves on an object and those below it (`X.clip`):
///
///     {"length": 0.5, "loop": false, "curves": [
///         {"path": "Card/Glow", "property": "scale", "keys": [[0, 0, 0], [0.5, 1, 1]], "linear": true}]}
///
/// "position" and "scale" are local and take x and y; "rotation" is degrees counter-clockwise; "active" is 0 or 1;
/// any other property belongs to an `IAnimatable` on the object. Without a path the curve drives the root, and without
/// a length the clip ends at its last key. Keys are eased with smoothstep unless "linear".
class AnimationClip : public Asset {
public:
    static std::shared_ptr<AnimationClip> Load(const std::string& address);

    /// The file's name without folder and extension.
    const std::string& Name() const { return name; }
    float Length() const { return length; }
    bool IsLooping() const { return loop; }
    /// Puts the objects as they are `time` seconds in. Throws a `ContentError` for a missing object or property.
    void Sample(SceneObject& root, float time) const;
    /// Throws the `ContentError` that sampling would, without changing anything.
    void CheckFits(SceneObject& root) const;

private:
    enum class Target { Position, Scale, Rotation, Active, Property };

    struct Channel {
        std::string path, property;
        Target target;
        KeyedCurve curve;
    };

    static Channel ReadChannel(const JsonNode& node);
    /// The object that the channel drives, or else a `ContentError`.
    SceneObject& TargetOf(SceneObject& root, const Channel& channel) const;
    /// The component with the channel's property, or else a `ContentError`.
    IAnimatable& AnimatableOf(const SceneObject& object, const Channel& channel) const;

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Channel> channels;
};

}  // namespace Platform
