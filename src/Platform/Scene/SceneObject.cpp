#include "Platform/Scene/SceneObject.h"

#include "Platform/Scene/World.h"

namespace Platform {
namespace {

/// The components still to hear of a change of activity. A change made from one of their calls stacks its own on top.
struct PendingRefreshes {
    std::vector<Component*> components;
};

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    auto* object = new SceneObject(std::move(name));
    World::Get().Place(*object, parent.Get());
    object->RefreshActivity();
    return object;
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) { Retain(); }

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int newLayer) {
    layer = newLayer;
    for (MoveListener& listener : listeners) listener.OnMoved();  // colliders are filed by layer as well as by place
}

void SceneObject::SetActive(bool value) {
    active = value;
    RefreshActivity();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const size_t slash = path.find('/');
    for (SceneObject& child : children)
        if (child.name == path.substr(0, slash))
            return slash == std::string_view::npos ? Ref(child) : child.Find(path.substr(slash + 1));
    return nullptr;
}

Component& SceneObject::Attach(const ComponentType& type) {
    if (IsDestroyed()) Detail::ThrowMissing(typeid(this));
    Component& component = *components.emplace_back(type.create());
    component.object = this;
    component.type = &type;
    return component;
}

// The flags of the whole tree are settled before any component hears of it, since a call may change the tree again.
void SceneObject::RefreshActivity() {
    std::vector<Component*>& pending = Runtime::Current().Service<PendingRefreshes>().components;
    const size_t first = pending.size();
    SpreadActivity(pending);
    for (size_t i = first; i < pending.size(); ++i) pending[i]->Refresh();
    pending.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool now = active && !dormant && (!parent || parent->GetObject().activeInHierarchy);
    if (std::exchange(activeInHierarchy, now) == now) return;
    for (const Pin<Component>& component : components) {
        if (!now) component->StopAllRoutines();
        affected.push_back(component.Get());
    }
    for (SceneObject& child : children) child.SpreadActivity(affected);
}

void SceneObject::Discard() {
    while (!children.empty()) children.front().Discard();
    for (const Pin<Component>& component : std::exchange(components, {})) component->Detach();
    ListNode<Transform>::Unlink();
    parent = nullptr;
    activeInHierarchy = false;
    dormant = true;
    MarkDestroyed();
    Release();
}

}  // namespace Platform
