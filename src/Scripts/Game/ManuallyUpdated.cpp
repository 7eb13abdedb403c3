/*
 * Puts components on the game manager's normal and late update lists and takes them off again.
 * Join registers at once or passes to a wait that ends in Join again. Leave builds the same pair
 * of member and component that Join registered.
 */
#include "Scripts/Game/ManuallyUpdated.h"

#include "Scripts/Game/GameManager.h"

namespace Qorbel::Lumvark::Gameplay::Passes {
namespace {

template <class Member>
Task<> JoinWhenPossible(Component& component, Member& member) {
    co_await WaitUntil(GameManager::IsExist);
    // The component may have been disabled during the wait, when Leave had no manager to remove it
    // from, so joining is decided afresh here.
    if (component.IsActiveAndEnabled()) co_await Join(component, member);
}

}  // namespace

Task<> Join(Component& component, IManualUpdate& member) {
    if (!GameManager::IsExist()) return JoinWhenPossible(component, member);
    GameManager::Instance().RegisterManualUpdate({&member, component});
    return {};
}

Task<> Join(Component& component, IManualLateUpdate& member) {
    if (!GameManager::IsExist()) return JoinWhenPossible(component, member);
    GameManager::Instance().RegisterLateManualUpdate({&member, component});
    return {};
}

void Leave(Component& component, IManualUpdate& member) {
    if (GameManager::IsExist()) GameManager::Instance().UnregisterManualUpdate({&member, component});
}

void Leave(Component& component, IManualLateUpdate& member) {
    if (GameManager::IsExist()) GameManager::Instance().UnregisterLateManualUpdate({&member, component});
}

}  // namespace Qorbel::Lumvark::Gameplay::Passes
