#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Animation/KeyedCurve.h"
#include "Platform/Assets/Assets.h"

namespace Platform {

class SceneObject;

/// A component with named numbers that clips can drive, such as "alpha".
class IAnimatable {
public:
    /// False, changing nothing, when the component has no such property.
    bool SetAnimatedProperty(std::string_view name, float value) { return AnimateProperty(name, value); }
    bool HasAnimatedProperty(std::string_view name) { return AnimateProperty(name, std::nullopt); }

protected:
    ~IAnimatable() = default;
    /// The one place that names the component's properties: whether it has `name`, and when there is a value, sets it.
    virtual bool AnimateProperty(std::string_view name, std::optional<float> value) = 0;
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
    /// Sets the channel's property to `value` on the first component that takes it, or only finds that component when
    /// there is no value; a `ContentError` when none has the property.
    void Drive(const SceneObject& object, const Channel& channel, std::optional<float> value) const;

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Channel> channels;
};

}  // namespace Platform
