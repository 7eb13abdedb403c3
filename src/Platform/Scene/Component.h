#pragma once

#include <climits>
#include <cstddef>
#include <vector>

#include "Platform/Assets/FieldError.h"
#include "Platform/Assets/Fields.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/TypeName.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tasks/Routine.h"

namespace Platform {

/// A refusal about the object that a field refers to. The template that is read adds the files it was taken from.
class ReferredObjectError : public ContentError {
public:
    ReferredObjectError(std::string field, const SceneObject& object, std::string reason)
        : ContentError(field + ": " + reason), field(std::move(field)), object(&object), reason(std::move(reason)) {}

    std::string field;
    const SceneObject* object;
    std::string reason;
};

/// Like `CheckField`, for what the object that a field refers to must hold, as in "has no Image".
inline void CheckReferred(bool holds, std::string field, const SceneObject& object, std::string reason) {
    if (!holds) throw ReferredObjectError(std::move(field), object, std::move(reason));
}

/// Who sets up a component that works only once the code that loads its template has, and where it must stand for it.
struct Loader {
    /// As a refusal of one that stands elsewhere says it: "the game manager sets up only one, at the root of a level".
    /// Null for a component that needs no one.
    const char* setsUp = nullptr;
    /// At the top object of a scene, which the scenes' loader opens. Otherwise at the root of a template that the code
    /// makes and takes it from, as a `Prefab` of its class.
    bool atTopOfScene = false;

    explicit operator bool() const { return setsUp != nullptr; }
};

/// A behaviour on a scene object. The constructor only sets defaults: templates build components that never wake.
/// An exception in any of the engine's calls ends that call and is logged.
class Component : public Object {
public:
    /// Lists the fields that a template may set.
    virtual void Declare(Fields&) {}
    /// After the fields are set: once when the template loads, where `CheckField` refuses bad content, and on each
    /// clone before it wakes. It may derive fields, and must not act on anything outside its template.
    virtual void OnValidate() {}
    /// Once, when the object first becomes active, even if the component is not enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// Also when the component is destroyed, but not when the whole Runtime is dropped.
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}
    /// The app went to the background (true) or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Each drawn frame while the development overlay is on.
    virtual void OnDrawGizmos() {}
    /// Whether, as the template has it, it deactivates or destroys its own object by itself once it is done, while it
    /// is enabled.
    virtual bool PutsItsObjectAway() const { return false; }
    /// For a component that works only once the code that loads its template has set it up: who does, and where.
    /// One anywhere else is never set up.
    virtual Loader SetUpBy() const { return {}; }

    /// Both throw once the component is destroyed.
    SceneObject& GetObject() const {
        if (!object) [[unlikely]]
            ThrowDestroyed();
        return *object;
    }
    Transform& GetTransform() const { return GetObject(); }
    /// The object's world position.
    Vec3 Position() const { return GetObject().Position(); }
    const ComponentType& Type() const { return *type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from the call of `OnEnable` to the call of `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    template <class T>
    Ref<T> GetComponent() const {
        return GetObject().GetComponent<T>();
    }
    /// This component as a `T`, or null; as `dynamic_cast`, but cheap enough for per-frame use.
    template <class T>
    T* As();

    /// Runs the routine up to its first wait. On an inactive object it logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend SceneObject;
    friend class Template;
    friend class World;

    [[noreturn]] void ThrowDestroyed() const;
    /// Makes the calls that bring the component in line with its own flag and its object's activity.
    void Refresh();
    void Detach();

    bool enabled : 1 = true;
    bool awake : 1 = false;
    bool running : 1 = false;
    bool started : 1 = false;
    bool everEnabled : 1 = false;
    bool hostsRoutines : 1 = false;
    bool inUpdateList : 1 = false;
    bool inLateUpdateList : 1 = false;
    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
};

/// What a component's code takes from its own object, stated in the class as `using Needs = Siblings<Image>;`. A
/// template refuses an object that carries the component without them, and a `Ref` to the component refuses an object
/// that lacks them, naming the field; so code may take them from any `T` that content gives it.
template <class... C>
struct Siblings {
    static const std::type_info* MissingOn(const SceneObject& object) {
        const std::type_info* missing = nullptr;
        ((missing = missing || object.GetComponent<C>() ? missing : &typeid(C)), ...);
        return missing;
    }
};

template <class T>
const std::type_info* MissingSibling(const SceneObject& object) {
    if constexpr (requires { typename T::Needs; }) return T::Needs::MissingOn(object);
    else return nullptr;
}

/// Destroys the object with everything below it, at the end of the frame. Harmless on one that is already gone.
void Destroy(Ref<Transform> object);
/// Destroys the whole object that the component is on, in the same way.
void Destroy(Ref<Component> component);
/// Destroys only the component, at the end of the frame.
void RemoveComponent(Ref<Component> component);

template <class T>
T* Component::As() {
    // Where the T lies within each concrete class never changes, so it is worked out once.
    constexpr int unknown = INT_MAX, absent = INT_MIN;
    static std::vector<int> offsets;
    if (type->index >= offsets.size()) offsets.resize(type->index + 1, unknown);
    int& offset = offsets[type->index];
    auto* start = reinterpret_cast<std::byte*>(this);
    if (offset == unknown) {
        const T* cast = dynamic_cast<const T*>(this);
        offset = cast ? static_cast<int>(reinterpret_cast<const std::byte*>(cast) - start) : absent;
    }
    return offset == absent ? nullptr : reinterpret_cast<T*>(start + offset);
}

template <class T>
Ref<T> SceneObject::AddComponent() {
    Component& component = Attach(ComponentType::Of<T>());
    component.Refresh();
    return static_cast<T*>(&component);
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const Pin<Component>& component : components)
        if (T* match = component->As<T>()) return {match, *component};
    return nullptr;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
    const Ref<T> own = GetComponent<T>();
    return own || !parent ? own : parent->GetObject().GetComponentInParent<T>();
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Inactive inactive) const {
    if (const Ref<T> own = GetComponent<T>()) return own;
    for (const SceneObject& child : children)
        if (child.active || inactive == Inactive::Include)
            if (const Ref<T> below = child.GetComponentInChildren<T>(inactive)) return below;
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Inactive inactive) const {
    std::vector<Ref<T>> found;
    CollectComponents(found, inactive);
    return found;
}

template <class T>
void SceneObject::CollectComponents(std::vector<Ref<T>>& found, Inactive inactive) const {
    for (const Pin<Component>& component : components)
        if (T* match = component->As<T>()) found.emplace_back(match, *component);
    for (const SceneObject& child : children)
        if (child.active || inactive == Inactive::Include) child.CollectComponents(found, inactive);
}

/// In a template, a `Ref` is the path of an object of that template (see `Template`), or null.
template <class T>
struct Codec<Ref<T>> {
    static Setter Compile(const JsonNode& node, const ObjectLookup& lookup) {
        if (node.IsNull()) return [](void* field, CloneObjects) { *static_cast<Ref<T>*>(field) = nullptr; };
        if (!lookup) node.Fail("only templates and scenes can refer to objects");
        return [found = lookup(node), file = node.File(), at = node.Path(), path = node.AsText()](
                   void* field, CloneObjects objects) {
            auto& ref = *static_cast<Ref<T>*>(field);
            const SceneObject& object = *objects[found.index];
            if constexpr (std::derived_from<T, Transform>) ref = objects[found.index];
            else ref = object.template GetComponent<T>();
            const std::type_info* missing = ref ? MissingSibling<T>(object) : &typeid(T);
            if (missing)
                throw FieldError(
                    file, at,
                    "the object \"" + path + "\"" + found.origin + " has no " + SimpleTypeName(*missing) +
                        (*missing == typeid(T) ? "" : ", which its " + SimpleTypeName(typeid(T)) + " needs"));
        };
    }

    static const SceneObject* Referred(const void* field) {
        const T* named = static_cast<const Ref<T>*>(field)->Get();
        if constexpr (std::derived_from<T, Transform>) return dynamic_cast<const SceneObject*>(named);
        else return named ? &named->GetObject() : nullptr;
    }
};

}  // namespace Platform
