#pragma once

#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global {

/// Where an object stands with one of the game manager's passes. Only the registry touches it.
struct Membership {
    int slot = -1;
    bool wanted = false;
};

/// Work that the game manager steps once per frame, and not at all while the game is paused.
class IManualUpdate {
public:
    virtual Task<> RegisterUpdate() = 0;
    virtual void UnregisterUpdate() = 0;
    virtual void ExecuteUpdate() = 0;

    Membership membership;

protected:
    ~IManualUpdate() = default;
};

/// Work that the game manager steps late in every frame, paused or not.
class IManualLateUpdate {
public:
    virtual Task<> RegisterLateUpdate() = 0;
    virtual void UnregisterLateUpdate() = 0;
    virtual void ExecuteLateUpdate() = 0;

    Membership membership;

protected:
    ~IManualLateUpdate() = default;
};

}  // namespace Qorbel::Lumvark::Global
