/*
 * Helpers for emptying a holder and for delayed calls. CheckClearable and ClearedFrom deal with a
 * holder ahead of time, and ClearChildren does the emptying at run time.
 */
#include "Scripts/Global/Utilities/SceneUtilities.h"

#include "Scripts/Global/Utilities/Executors.h"

namespace Qorbel::Lumvark::Global::Utilities {

void CheckClearable(Component& owner, const Transform& holder, const std::string& field) {
    // The holder itself does not count, as clearing destroys only what is under it.
    const auto held = [&](const SceneObject& object) { return &object != &holder && object.IsWithin(holder); };
    const std::string clears = "and the code clears what it holds";
    CheckReferred(!held(owner.GetObject()), field, holder.GetObject(),
                  fmt::format("holds the {} itself, {}", SimpleTypeName(typeid(owner)), clears));
    Fields fields;
    owner.Declare(fields);
    for (const Fields::Field& each : fields.All()) {
        // The field that names the holder is skipped, as are fields that refer to no object.
        const SceneObject* named = each.referred && each.name != field ? each.referred(each.address) : nullptr;
        CheckReferred(
            !named || !held(*named), field, holder.GetObject(),
            fmt::format("holds \"{}\", which \"{}\" names, {}", named ? named->Name() : "", each.name, clears));
    }
}

std::vector<const SceneObject*> ClearedFrom(const Transform& holder) {
    std::vector<const SceneObject*> held;
    for (const SceneObject& child : holder.Children()) held.push_back(&child);
    return held;
}

Task<> ClearChildren(Ref<Transform> transform) {
    // A snapshot, so that destroying children does not disturb the loop, and the wait below covers
    // only these.
    const std::vector<Ref<SceneObject>> children = transform->ChildRefs();
    std::for_each(children.rbegin(), children.rend(), [](Ref<SceneObject> child) { Destroy(child); });
    // Waiting for the transform to be empty instead would never end if something gave it a new child meanwhile.
    const auto exists = [](Ref<SceneObject> child) { return static_cast<bool>(child); };
    // Waits before the first test, so even an empty holder takes one frame.
    do {
        co_await NextFrame();
    } while (std::ranges::any_of(children, exists));
}

// The owner is not used: a callback that touches it must check for itself that it still exists.
void TimeOut(Ref<Component> /*owner*/, float seconds, std::function<void()> callback) {
    Executors::RunCoroutineWithoutReturn(IETimeOut(std::move(callback), seconds));
}

// The callback is taken by value, so the routine keeps its own copy through the wait. An empty one
// is skipped.
Routine IETimeOut(std::function<void()> callback, float seconds) {
    co_await WaitSeconds(seconds);
    if (callback) callback();
}

}  // namespace Qorbel::Lumvark::Global::Utilities
