#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/Prelude.h"

class CloneList;

/// Keeps clones of templates for reuse. A clone is free while its own active flag is off, and a spawn takes the oldest
/// free one. Returned clones wait under a child of the pool named after their template.
/// A missing template gives an empty handle, and a missing clone is ignored.
class ObjectPool : public Component {
public:
    using Source = std::shared_ptr<const Template>;

    static constexpr char SUFFIX[] = "_Pool";

    /// At the parent's origin, or under the holder when there is no parent.
    Ref<SceneObject> Spawn(const Source& source, Ref<Transform> parent = nullptr, bool worldPositionStays = false);
    Ref<SceneObject> Spawn(const Source& source, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr);

    /// A new clone stays where its template has it. A reused one is activated first and then, when there is a parent,
    /// moved to the world's origin; without a parent it becomes a root.
    template <class T>
    Ref<T> Spawn(const Prefab<T>& prefab, Ref<Transform> parent = nullptr, bool worldPositionStays = false) {
        return prefab ? SpawnUnplaced(prefab.Source(), parent, worldPositionStays)->template GetComponent<T>()
                      : nullptr;
    }
    template <class T>
    Ref<T> Spawn(const Prefab<T>& prefab, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr) {
        return prefab ? Spawn(prefab.Source(), position, rotation, parent)->template GetComponent<T>() : nullptr;
    }

    /// Parks a clone, after the delay when that is above 0. An object that this pool did not make is only deactivated.
    void DeSpawn(Ref<SceneObject> clone, float delay = 0);
    void DeSpawn(Ref<Component> clone);
    /// Takes a frame even with a delay of 0.
    void DeSpawn(Ref<Component> clone, float delay);

    /// Parks every clone of a template under its holder.
    void DeSpawnAll(const Source& source);
    /// Parks every clone under the pool itself.
    template <class T>
    void DeSpawnAll(const Prefab<T>& prefab) {
        ParkAll(prefab.Source(), GetTransform());
    }

    /// Lets go of a clone and destroys it.
    void DestroyObject(Ref<SceneObject> clone);
    /// Lets go of a clone and destroys only that component.
    void DestroyObject(Ref<Component> clone);

    /// Forgets a template's destroyed clones now; spawning does so as it goes.
    void CleanNullEntries(const Source& source);
    /// The template that this pool made an object from, if it did.
    Source GetKeyFromClone(Ref<SceneObject> clone) const;

protected:
    /// Calls back after that many seconds of game time, on the routine host that goes with this pool.
    virtual void TimeOut(float seconds, std::function<void()> callback) = 0;

private:
    Ref<SceneObject> SpawnUnplaced(const Source& source, Ref<Transform> parent, bool worldPositionStays);
    void ParkAll(const Source& source, Ref<Transform> parent);
    bool LetGo(Ref<SceneObject> clone);

    CloneList* FindList(const Source& source) const;
    CloneList* ListOf(Ref<SceneObject> clone) const;
    /// The template's list, with its holder, both made on first use.
    CloneList& OpenList(const Source& source);

    std::vector<std::shared_ptr<CloneList>> lists;
};

/// Static forms of a pool's operations that go through `Pool::Instance()`.
template <class Pool>
struct PoolFacade {
    /// The source is a template, which gives an object, or a `Prefab<T>`, which gives its `T`.
    static auto Spawn(const auto& source, Ref<Transform> parent = nullptr, bool worldPositionStays = false) {
        using Clone = decltype(Pool::Instance().Spawn(source));
        return source ? Pool::Instance().Spawn(source, parent, worldPositionStays) : Clone();
    }
    static auto Spawn(const auto& source, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr) {
        using Clone = decltype(Pool::Instance().Spawn(source));
        return source ? Pool::Instance().Spawn(source, position, rotation, parent) : Clone();
    }

    static void DeSpawn(Ref<SceneObject> clone, float delay = 0) {
        if (clone) Pool::Instance().DeSpawn(clone, delay);
    }
    static void DeSpawn(Ref<Component> clone) {
        if (clone) Pool::Instance().DeSpawn(clone);
    }
    static void DeSpawn(Ref<Component> clone, float delay) {
        if (clone) Pool::Instance().DeSpawn(clone, delay);
    }
    static void DeSpawnAll(const auto& source) {
        if (source) Pool::Instance().DeSpawnAll(source);
    }

    static void DestroyObject(Ref<SceneObject> clone) {
        if (clone) Pool::Instance().DestroyObject(clone);
    }
    static void DestroyObject(Ref<Component> clone) {
        if (clone) Pool::Instance().DestroyObject(clone);
    }
};
