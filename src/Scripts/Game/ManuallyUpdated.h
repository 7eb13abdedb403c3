#pragma once

#include "Scripts/Game/Gameplay.h"
#include "Scripts/Global/Update/IManualUpdate.h"

namespace Qorbel::Lumvark::Gameplay {

namespace Passes {
/// Joins at once when the game manager exists, and otherwise as soon as it does.
Task<> Join(Component& component, IManualUpdate& member);
Task<> Join(Component& component, IManualLateUpdate& member);
void Leave(Component& component, IManualUpdate& member);
void Leave(Component& component, IManualLateUpdate& member);
}  // namespace Passes

/// A component that is in the game manager's normal pass for as long as it is enabled.
template <class Base = Component>
class ManuallyUpdated : public Base, public IManualUpdate {
public:
    Task<> RegisterUpdate() final { return Passes::Join(*this, *this); }
    void UnregisterUpdate() final { Passes::Leave(*this, *this); }
    void OnEnable() override { RegisterUpdate().Forget(); }
    void OnDisable() override { UnregisterUpdate(); }
};

/// A component that is in the late pass for as long as it is enabled.
class ManuallyLateUpdated : public Component, public IManualLateUpdate {
public:
    Task<> RegisterLateUpdate() final { return Passes::Join(*this, *this); }
    void UnregisterLateUpdate() final { Passes::Leave(*this, *this); }
    void OnEnable() override { RegisterLateUpdate().Forget(); }
    void OnDisable() override { UnregisterLateUpdate(); }
};

}  // namespace Qorbel::Lumvark::Gameplay
