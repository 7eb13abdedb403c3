/*
 * Runs the components' calls in the runtime's phases and carries out destructions. Enlisting puts
 * a component on the start and update lists, and each pass drops those that have stopped running.
 * Doomed objects and components wait in lists of their own until the destruction phase, and the
 * lists are walked with care because a call may change them.
 */
#include "Platform/Scene/World.h"

namespace Platform {

World::World() {
    Runtime& runtime = Runtime::Current();
    runtime.AddStep(Phase::Starts, [this] { RunStarts(); });
    runtime.AddStep(Phase::Update, [this] {
        // Clearing the flag lets Enlist add the component again when it is next enabled.
        RunCalls(toUpdate, &Component::Update, [](Component& each) { each.inUpdateList = false; });
    });
    runtime.AddStep(Phase::LateUpdate, [this] {
        RunCalls(toLateUpdate, &Component::LateUpdate, [](Component& each) { each.inLateUpdateList = false; });
    });
    runtime.AddStep(Phase::Destructions, [this] { RunDestructions(); });
}

std::map<std::string, int> World::EnabledSoFar() const {
    std::map<std::string, int> counts;
    // The list is indexed by type, so types never enabled leave slots with a null type.
    for (const auto& [type, count] : enabledCounts)
        if (type) counts[type->name] += count;
    return counts;
}

void World::UnloadScenes() {
    // A copy, because destroying changes the roots. Each is checked again at its turn, since an
    // earlier one's last calls may have destroyed or moved it.
    for (const auto& root : std::vector<Ref<SceneObject>>(roots.begin(), roots.end()))
        if (root && !root->parent && !root->survivesLoads) DestroyNow(*root);
}

void World::DropAll() {
    while (!roots.empty()) roots.front().Discard();
}

void World::Place(SceneObject& newObject, Transform* parent) {
    newObject.parent = parent;
    (parent ? parent->children : roots).PushBack(newObject);
    newObject.Invalidate();
}

void World::Enlist(Component& component) {
    const ComponentType& type = component.Type();
    if (!component.everEnabled) {
        component.everEnabled = true;
        enabledCounts.resize(std::max(enabledCounts.size(), type.index + 1));
        enabledCounts[type.index] = {&type, enabledCounts[type.index].second + 1};
    }
    // Without a Start there is nothing to wait for, and RunCalls skips whatever has not started.
    if (!type.hasStart) component.started = true;
    if (!component.started) toStart.emplace_back(component);
    // A component disabled and enabled again between passes is still listed, and the flag keeps it
    // from being called twice.
    if (type.hasUpdate && !component.inUpdateList) {
        component.inUpdateList = true;
        toUpdate.emplace_back(component);
    }
    if (type.hasLateUpdate && !component.inLateUpdateList) {
        component.inLateUpdateList = true;
        toLateUpdate.emplace_back(component);
    }
}

void World::RunStarts() {
    for (size_t i = 0; i < toStart.size(); ++i) {  // by index: a start may enable more components
        Component* component = toStart[i].Get();
        if (!component || !component->running || component->started) continue;
        // Set before the call, so that a Start which disables and enables its own component is not
        // run again.
        component->started = true;
        Guarded([&] { component->Start(); });
    }
    toStart.clear();
}

void World::RunCalls(std::vector<Ref<Component>>& list, void (Component::*call)(), void (*delist)(Component&)) {
    RunStarts();  // for what was enabled earlier in this frame, so that nothing is drawn before it has started
    std::erase_if(list, [&](const Ref<Component>& component) {
        if (component && !component->running) delist(*component);
        return !component || !component->running;
    });
    for (size_t i = 0, count = list.size(); i < count; ++i) {  // those enabled during the pass wait for the next
        // Fetched afresh at each step: an earlier call may have destroyed or disabled it, or made
        // the list grow and move.
        Component* component = list[i].Get();
        if (component && component->running && component->started) Guarded([&] { (component->*call)(); });
    }
}

void World::RunDestructions() {
    // By index: the last calls of one object may doom others.
    for (size_t objects = 0, components = 0; objects < doomedObjects.size() || components < doomedComponents.size();) {
        // Doomed components go before the next doomed object, including those added while this
        // loop runs.
        if (components < doomedComponents.size()) {
            if (Component* component = doomedComponents[components++].Get()) DestroyNow(*component);
        } else if (SceneObject* object = doomedObjects[objects++].Get()) {
            DestroyNow(*object);
        }
    }
    doomedObjects.clear();
    doomedComponents.clear();
}

void World::DestroyNow(SceneObject& object) {
    object.dormant = true;
    object.RefreshActivity();
    // Reuses the spare list's memory. Moving it out leaves an empty one behind, so a nested
    // destruction started by OnDestroy fills its own list and not this one.
    std::vector<Ref<Component>> components = std::move(spareList);
    components.clear();
    object.CollectComponents(components, Inactive::Include);
    for (const Ref<Component>& component : components)
        // An earlier one of these calls may have moved it to safety.
        if (component->awake && component->object->IsWithin(object)) Guarded([&] { component->OnDestroy(); });
    spareList = std::move(components);
    object.Discard();
}

void World::DestroyNow(Component& component) {
    // Keeps the component alive for Detach after its object's list has let go of it.
    const Pin<Component> pin(component);
    component.SetEnabled(false);
    if (component.awake) Guarded([&] { component.OnDestroy(); });
    std::erase(component.object->components, pin);
    component.Detach();
}

}  // namespace Platform
