#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>

namespace Platform {

class Component;
class SceneObject;

/// The first component that a `T` needs on its own object and that `object` lacks, or null (see `Siblings`).
template <class T>
const std::type_info* MissingSibling(const SceneObject& object);

/// What the engine knows about one concrete component class.
class ComponentType {
public:
    template <class T>
    static const ComponentType& Of();

    /// The class's name without its namespaces.
    std::string name;
    /// Counts up from 0 over all classes; differs from run to run.
    size_t index;
    Component* (*create)();
    const std::type_info* (*missingSibling)(const SceneObject&);
    bool hasStart, hasUpdate, hasLateUpdate;

private:
    ComponentType(const std::type_info& type, Component* (*create)(),
                  const std::type_info* (*missingSibling)(const SceneObject&), bool hasStart, bool hasUpdate,
                  bool hasLateUpdate);
};

template <class T>
const ComponentType& ComponentType::Of() {
    // A class that leaves a call alone still names Component's own, and is then kept off that call's list.
    using Inherited = void (Component::*)();
    // clang-format off
    static const ComponentType type(typeid(T), []() -> Component* { return new T(); }, &MissingSibling<T>,
                                    !requires { { &T::Start } -> std::same_as<Inherited>; },
                                    !requires { { &T::Update } -> std::same_as<Inherited>; },
                                    !requires { { &T::LateUpdate } -> std::same_as<Inherited>; });
    // clang-format on
    return type;
}

}  // namespace Platform
