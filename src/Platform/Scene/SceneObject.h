#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Scene/ComponentType.h"
#include "Platform/Scene/Layer.h"
#include "Platform/Scene/Transform.h"

namespace Platform {

enum class Inactive { Skip, Include };

/// A named node of the scene that carries components. The scene owns it; everyone else holds a `Ref`.
/// The component searches are defined in Component.h; `T` may be a base class or an interface.
class SceneObject final : public Transform {
public:
    /// An empty, active object at its parent's origin.
    static Ref<SceneObject> Create(std::string name = "New Object", Ref<Transform> parent = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// The object's own flag.
    bool IsActive() const { return active; }
    /// Whether it and everything above it are active.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Wakes, enables or disables the components at and below it before returning, parents first.
    void SetActive(bool value);
    /// Keeps the whole tree that this object stands in through single-mode scene loads.
    void KeepAcrossLoads() { Root().survivesLoads = true; }

    /// A descendant by its path of names, as "View/Gun".
    Ref<SceneObject> Find(std::string_view path);

    /// On an active object the component wakes and is enabled before this returns.
    template <class T>
    Ref<T> AddComponent();
    const std::vector<Pin<Component>>& Components() const { return components; }
    template <class T>
    Ref<T> GetComponent() const;
    /// On this object or the nearest one above it.
    template <class T>
    Ref<T> GetComponentInParent() const;
    /// On this object or below it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    /// Appends what `GetComponentsInChildren` gives.
    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found, Inactive inactive) const;

private:
    friend Transform;
    friend class Template;
    friend class World;

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    Component& Attach(const ComponentType& type);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    /// Ends this object and everything below it without calling any component.
    void Discard();

    std::vector<Pin<Component>> components;
    std::string name;
    int layer = 0;
    bool active = true;
    bool activeInHierarchy = false;
    bool survivesLoads = false;
    /// Set on a template's prototype, on a clone until it is complete, and while an object is being destroyed.
    bool dormant = false;
};

}  // namespace Platform
