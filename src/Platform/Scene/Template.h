#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Assets/Assets.h"
#include "Platform/Scene/Component.h"

namespace Platform {

/// Where a clone goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
    Ref<Transform> parent;
    /// In world space.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    /// Takes the template's pose as a world pose instead.
    bool keepWorldPose = false;
};

/// A tree of objects that is parsed once and cloned. Its file is the address plus ".json"; every key is optional:
///
///     {
///       "extends": "Units/Enemy.base",   // another file, which this one is merged over; null removes a key,
///                                        // but a null child or component that it does not give is an error
///       "name": "Walker",                // the root only; the file's name by default
///       "active": true, "layer": "Zombies",
///       "position": [0, 1], "rotation": 90, "scale": 2,   // rotation and scale may be lists too
///       "components": {"BasicZombie": {"view": "View"}, "CircleCollider": {"radius": 0.2, "enabled": true}},
///       "children": {"View": { ...an object like this one, which may extend a file of its own... }}
///     }
///
/// Children and components keep the order they are written in. A `Ref` field holds a path of names ("View/Gun"),
/// looked for below the component's own object and then below each object above it; "." is the own object and ".."
/// its parent. A file that is only extended and cannot stand alone is named ".base" rather than ".prefab".
class Template : public Asset {
public:
    static std::shared_ptr<Template> Load(const std::string& address);
    ~Template() override;

    const std::string& Name() const { return nodes.front().name; }
    /// What a message about the template as a whole adds to name the files it extends: "" or " (from …)".
    const std::string& Origin() const { return origin; }
    /// What a message about one object of the prototype adds to name the files that wrote it, as a refusal of one of
    /// its fields does: "" or " (from …)".
    const std::string& OriginOf(const SceneObject& object) const;
    /// A clone that never wakes, for reading what the template holds.
    const SceneObject& Prototype() const { return *prototype; }

    /// The clone is complete and in place before its components wake.
    Ref<SceneObject> Instantiate(const Placement& placement = {}) const;
    /// For scenes: clones the children of the top object, each as a root.
    void InstantiateChildrenAsRoots() const;

private:
    class Reader;

    struct Attachment {
        const ComponentType* type;
        bool enabled;
        Setter fill;
        /// Where the component stands in the template's file, as messages write it.
        std::string where;
    };

    /// A parent comes before its children.
    struct Node {
        std::string name;
        size_t parent = 0;
        /// What a message about the object adds to name the files it was taken from.
        std::string origin;
        bool active = true;
        int layer = 0;
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
        std::vector<Attachment> components;
    };

    /// A dormant clone that stands in no scene yet. `objects` receives its objects in the order of `nodes`.
    SceneObject& Build(std::vector<SceneObject*>& objects) const;
    void Fill(CloneObjects objects) const;

    std::vector<Node> nodes;
    std::string origin;
    SceneObject* prototype = nullptr;
    /// In the order of `nodes`.
    std::vector<SceneObject*> prototypeObjects;
};

/// A template whose root is known to carry a `T`. In content it is the template's address.
template <class T>
class Prefab {
public:
    Prefab() = default;
    /// Throws a `ContentError` when the root carries no `T`, or carries what nothing would set up there (`SetUpBy`):
    /// what only the top of a scene may carry, or what only the code that makes a template for it sets up, unless that
    /// is the `T`, which the code takes and sets up.
    explicit Prefab(std::shared_ptr<const Template> loaded) : source(std::move(loaded)) {
        if (!source) return;
        const SceneObject& root = source->Prototype();
        const Ref<T> taken = root.template GetComponent<T>();
        if (!taken)
            throw ContentError(source->Address() + source->Origin() + ": its root has no " + SimpleTypeName(typeid(T)));
        for (const Pin<Component>& component : root.Components()) {
            const Component& one = *component;
            const Loader loader = one.SetUpBy();
            if (!loader || (!loader.atTopOfScene && one.GetHandle() == taken.GetHandle())) continue;
            throw ContentError(source->Address() + source->Origin() + ": nothing would set up the " +
                               SimpleTypeName(typeid(one)) + " at its root, as the code makes this template for its " +
                               SimpleTypeName(typeid(T)) + ": " + loader.setsUp);
        }
    }

    explicit operator bool() const { return source != nullptr; }
    const std::shared_ptr<const Template>& Source() const { return source; }

    Ref<T> Instantiate(const Placement& placement = {}) const {
        if (!source) Detail::ThrowMissing(typeid(Template*));
        return source->Instantiate(placement)->template GetComponent<T>();
    }

private:
    std::shared_ptr<const Template> source;
};

template <class T>
struct Codec<Prefab<T>> {
    static Prefab<T> Read(const JsonNode& node) {
        auto source = Platform::Read<std::shared_ptr<const Template>>(node);
        try {
            return Prefab<T>(std::move(source));
        } catch (const ContentError& error) {
            node.Fail(error.what());
        }
    }
};

}  // namespace Platform
