#pragma once

#include <functional>
#include <vector>

#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global::Utilities {

/// Activates or deactivates an object, or the object that a component is on.
inline void Show(Ref<SceneObject> object) { object->SetActive(true); }
inline void Hide(Ref<SceneObject> object) { object->SetActive(false); }
inline void Show(Ref<Component> component) { component->GetObject().SetActive(true); }
inline void Hide(Ref<Component> component) { component->GetObject().SetActive(false); }

/// Destroys every child, and finishes once they are gone: in the next frame at the earliest.
Task<> ClearChildren(Ref<Transform> transform);
/// For `OnValidate`, of a component that clears the holder that its field names: refuses the holder when it holds the
/// component, or an object that another of the component's fields names, which the clearing would destroy.
void CheckClearable(Component& owner, const Transform& holder, const std::string& field);
/// For a `Showing`: what the template puts in a holder that the code clears as its screen opens, out of the way of
/// every control from then on.
std::vector<const SceneObject*> ClearedFrom(const Transform& holder);

/// Calls back after that many seconds of game time. The wait runs on `Executors`, so it outlives its owner.
void TimeOut(Ref<Component> owner, float seconds, std::function<void()> callback);
Routine IETimeOut(std::function<void()> callback, float seconds);

}  // namespace Qorbel::Lumvark::Global::Utilities
