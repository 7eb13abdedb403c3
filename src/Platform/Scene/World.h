#pragma once

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Runtime.h"
#include "Platform/Scene/Component.h"

namespace Platform {

/// All objects of the loaded scenes. It makes the components' per-frame calls and carries out destructions.
class World {
public:
    World();
    static World& Get() { return Runtime::Current().Service<World>(); }

    /// In the order they became roots.
    const Transform::ChildList& Roots() const { return roots; }
    /// Per component class, how many instances have ever been enabled.
    std::map<std::string, int> EnabledSoFar() const;

    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    /// Destroys at once every root that is not marked to survive scene loads.
    void UnloadScenes();
    /// Frees every object without calling its components.
    void DropAll();

private:
    friend Component;
    friend SceneObject;
    friend Transform;
    friend class Template;

    void Place(SceneObject& newObject, Transform* parent);
    void Enlist(Component& component);
    void RunStarts();
    void RunCalls(std::vector<Ref<Component>>& list, void (Component::*call)(), void (*delist)(Component&));
    void RunDestructions();
    void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    Transform::ChildList roots;
    std::vector<Ref<Component>> toStart, toUpdate, toLateUpdate;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Room that one destruction hands on to the next.
    std::vector<Ref<Component>> spareList;
    std::vector<std::pair<const ComponentType*, int>> enabledCounts;
};

/// Every `T` in the loaded scenes, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const SceneObject& root : World::Get().Roots())
        if (root.IsActive() || inactive == Inactive::Include) root.CollectComponents(found, inactive);
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    for (const SceneObject& root : World::Get().Roots())
        if (root.IsActive() || inactive == Inactive::Include)
            if (const Ref<T> found = root.GetComponentInChildren<T>(inactive)) return found;
    return nullptr;
}

}  // namespace Platform
