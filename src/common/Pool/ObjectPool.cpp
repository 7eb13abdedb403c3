/*
 * Hands out clones by looking up the template's list, reusing its first free clone or making a new
 * one. Returning a clone switches it off and usually moves it under a holder; the list learns of
 * this through the clone's mark, so nothing is reported to it here.
 */
#include "common/Pool/ObjectPool.h"

#include "common/Pool/CloneList.h"

namespace {

Ref<SceneObject> NewClone(CloneList& list, Placement placement) {
    // The list's holder must exist by now, which `OpenList` sees to.
    if (!placement.parent) placement.parent = list.holder;
    const Ref<SceneObject> clone = list.source->Instantiate(placement);
    list.Add(*clone);
    return clone;
}

}  // namespace

Ref<SceneObject> ObjectPool::Spawn(const Source& source, Ref<Transform> parent, bool worldPositionStays) {
    if (!source) return nullptr;
    CloneList& list = OpenList(source);
    const Ref<SceneObject> reused = list.FirstFree();
    const Ref<SceneObject> clone =
        reused ? reused : NewClone(list, {.parent = parent, .keepWorldPose = worldPositionStays});
    // `worldPositionStays` affects only new clones.
    if (reused) clone->SetParent(parent ? parent : Ref<Transform>(list.holder));
    if (parent) clone->SetLocalPosition(Vec3{0});
    // Activation comes last, so that the clone wakes with its parent and position already set.
    if (reused) clone->SetActive(true);
    return clone;
}

Ref<SceneObject> ObjectPool::Spawn(const Source& source, Vec3 position, Quat rotation, Ref<Transform> parent) {
    if (!source) return nullptr;
    CloneList& list = OpenList(source);
    const Ref<SceneObject> clone = list.FirstFree();
    if (!clone) return NewClone(list, {.parent = parent, .position = position, .rotation = rotation});

    clone->SetParent(parent ? parent : Ref<Transform>(list.holder));
    clone->SetPosition(position);
    clone->SetRotation(rotation);
    clone->SetActive(true);
    return clone;
}

// The source must not be empty, since `OpenList` reads its name; the `Prefab` overload of `Spawn`
// checks that first.
Ref<SceneObject> ObjectPool::SpawnUnplaced(const Source& source, Ref<Transform> parent, bool worldPositionStays) {
    CloneList& list = OpenList(source);
    const Ref<SceneObject> clone = list.FirstFree();
    if (!clone) return NewClone(list, {.parent = parent, .keepWorldPose = worldPositionStays});

    clone->SetParent(parent);
    clone->SetActive(true);
    if (parent) {
        clone->SetPosition(Vec3{0});
        clone->SetRotation(NoRotation);
    }
    return clone;
}

void ObjectPool::DeSpawn(Ref<SceneObject> clone, float delay) {
    if (!clone) return;
    if (delay > 0) {
        // Pool and clone may both be gone when the time is up, so the callback tests its handles.
        // Without the pool there is no holder to return to, and the clone is only switched off.
        return TimeOut(delay, [pool = Ref(this), clone] {
            if (pool) pool->DeSpawn(clone);
            else if (clone) clone->SetActive(false);
        });
    }
    if (const CloneList* list = ListOf(clone)) clone->SetParent(list->holder);
    clone->SetActive(false);
}

void ObjectPool::DeSpawn(Ref<Component> clone) {
    if (!clone) return;
    SceneObject& object = clone->GetObject();
    object.SetActive(false);
    if (const CloneList* list = ListOf(object)) object.SetParent(list->holder);
}

void ObjectPool::DeSpawn(Ref<Component> clone, float delay) {
    TimeOut(delay, [pool = Ref(this), clone] {
        if (pool) pool->DeSpawn(clone);
        else if (clone) clone->GetObject().SetActive(false);
    });
}

void ObjectPool::DeSpawnAll(const Source& source) {
    if (const CloneList* list = FindList(source)) ParkAll(source, list->holder);
}

void ObjectPool::ParkAll(const Source& source, Ref<Transform> parent) {
    const CloneList* list = FindList(source);
    if (!list) return;
    // Clones already at rest are moved too. They can be reused from any parent, as the search
    // looks at the active flag alone.
    for (const Ref<SceneObject>& clone : list->All()) {
        clone->SetActive(false);
        clone->SetParent(parent);
    }
}

void ObjectPool::DestroyObject(Ref<SceneObject> clone) {
    // The list forgets the clone before it is destroyed. An object that is not from this pool is
    // left alone.
    if (LetGo(clone)) Destroy(clone);
}

void ObjectPool::DestroyObject(Ref<Component> clone) {
    // The object itself lives on outside the pool, so a later `DeSpawn` only deactivates it.
    if (clone && LetGo(clone->GetObject())) RemoveComponent(clone);
}

bool ObjectPool::LetGo(Ref<SceneObject> clone) {
    CloneList* list = ListOf(clone);
    // A list was found through the mark, so the mark is there to dereference.
    if (list) list->Remove(*clone->GetComponent<PooledClone>());
    return list != nullptr;
}

void ObjectPool::CleanNullEntries(const Source& source) {
    if (CloneList* list = FindList(source)) list->DropDestroyed();
}

ObjectPool::Source ObjectPool::GetKeyFromClone(Ref<SceneObject> clone) const {
    const CloneList* list = ListOf(clone);
    return list ? list->source : nullptr;
}

CloneList* ObjectPool::FindList(const Source& source) const {
    // Templates are matched by pointer, so two with the same name have separate lists.
    const auto found = std::ranges::find(lists, source, &CloneList::source);
    return found == lists.end() ? nullptr : found->get();
}

CloneList* ObjectPool::ListOf(Ref<SceneObject> clone) const {
    const Ref<PooledClone> mark = clone ? clone->GetComponent<PooledClone>() : nullptr;
    if (!mark) return nullptr;
    // The mark may belong to another pool or have lost its list; neither matches an entry here.
    const auto found = std::ranges::find(lists, mark->List());
    return found == lists.end() ? nullptr : found->get();
}

CloneList& ObjectPool::OpenList(const Source& source) {
    CloneList* list = FindList(source);
    if (!list) list = lists.emplace_back(std::make_shared<CloneList>(source)).get();
    // A list can outlive its holder, so this is checked on each call. A template named Rock gets a
    // holder named Rock_Pool.
    if (!list->holder) list->holder = SceneObject::Create(source->Name() + SUFFIX, GetTransform());
    return *list;
}
