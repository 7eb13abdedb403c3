/*
 * Runs the game's frames and owns its services. The constructor makes the scheduler and the world.
 * Step advances the clock, runs the phases in order, then clears the frame's input. The destructor
 * drops the services latest first.
 */
#include "Platform/Core/Runtime.h"

#include "Platform/Scene/World.h"
#include "Platform/Tasks/Scheduler.h"

namespace Platform {

Runtime::Runtime(RuntimeOptions options) : options(std::move(options)) {
    if (current) throw std::logic_error("Only one Runtime can exist at a time");
    // Set before any service is made, since a service's constructor may call Current.
    current = this;
    Service<Scheduler>();
    Service<World>();
}

Runtime::~Runtime() {
    // Suspended work points at objects and services, and objects at services, so they go in this order.
    Service<Scheduler>().DropAll();
    Service<World>().DropAll();
    while (!servicesByAge.empty()) {
        const auto [index, service] = std::move(servicesByAge.back());
        servicesByAge.pop_back();
        // Cleared before the service dies at the end of this pass, so its destructor can find
        // older services but not itself.
        services[index] = nullptr;
    }
    steps = {};
    current = nullptr;
}

void Runtime::Step(float seconds) {
    ++clock.frame;
    clock.unscaledDelta = seconds;
    clock.delta = seconds * clock.scale;
    clock.now += clock.delta;
    clock.unscaledNow += seconds;
    clock.realNow += seconds;

    for (auto& phase : steps)
        for (size_t i = 0; i < phase.size(); ++i) Guarded(phase[i]);  // by index: a step may add another

    input.pointer.clear();
    input.backPressed = false;
}

void Runtime::SetInBackground(bool background) {
    if (std::exchange(inBackground, background) == background) return;
    // Checked again for each component, since an earlier handler may have destroyed or disabled
    // it.
    for (const Ref<Component>& component : FindAll<Component>())
        if (component && component->IsActiveAndEnabled()) Guarded([&] { component->OnApplicationPause(background); });
}

void Runtime::AddStep(Phase phase, std::function<void()> step) {
    steps[static_cast<size_t>(phase)].push_back(std::move(step));
}

void Runtime::Fail(int exitCode, std::string reason) {
    if (!failure) failure = FatalError{exitCode, std::move(reason)};
}

void* Runtime::AddService(size_t index, std::shared_ptr<void> service) {
    services.resize(std::max(services.size(), index + 1));
    services[index] = service.get();
    // A service that asks for a new one while being made lands after it here, and so is dropped
    // first.
    servicesByAge.emplace_back(index, std::move(service));
    return services[index];
}

}  // namespace Platform
