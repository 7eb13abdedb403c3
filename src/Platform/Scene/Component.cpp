/*
 * Keeps a component's calls in step with its flag and its object's activity, and queues
 * destruction with the World. Refresh compares the wanted state with `running`, so repeating it
 * without a change calls nothing.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Core/Errors.h"
#include "Platform/Scene/World.h"
#include "Platform/Tasks/Scheduler.h"

namespace Platform {

void Component::SetEnabled(bool value) {
    if (!object) ThrowDestroyed();
    enabled = value;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!GetObject().IsActiveInHierarchy()) {
        LogError("A routine cannot start on the inactive object \"" + object->Name() + "\"");
        return {};
    }
    hostsRoutines = true;
    return Scheduler::Get().Start(std::move(routine), *this);
}

void Component::StopAllRoutines() {
    // The flag spares the scheduler a search for components that started no routine.
    if (hostsRoutines) Scheduler::Get().StopRoutinesOf(*this);
    hostsRoutines = false;
}

void Component::ThrowDestroyed() const {
    throw MissingObjectError("The " + SimpleTypeName(typeid(*this)) + " has been destroyed");
}

void Component::Refresh() {
    if (object && object->IsActiveInHierarchy() && !awake) {
        // Set before the call, so that a Refresh from within Awake does not wake it twice.
        awake = true;
        Guarded([&] { Awake(); });
    }
    // Worked out after Awake, which may itself disable the component or deactivate the object.
    const bool shouldRun = object && object->IsActiveInHierarchy() && enabled;
    if (running == shouldRun) return;
    running = shouldRun;
    if (running) World::Get().Enlist(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Detach() {
    StopAllRoutines();
    running = false;
    // From here on GetObject and SetEnabled throw.
    object = nullptr;
    MarkDestroyed();
}

void Destroy(Ref<Transform> object) {
    if (object) World::Get().DestroyLater(object->GetObject());
}

void Destroy(Ref<Component> component) {
    if (component) World::Get().DestroyLater(component->GetObject());
}

void RemoveComponent(Ref<Component> component) {
    if (component) World::Get().DestroyLater(*component);
}

}  // namespace Platform
