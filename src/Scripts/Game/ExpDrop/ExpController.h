#pragma once

#include "Scripts/Game/ExpDrop/ExpItem.h"
#include "common/Singleton/MonoSingleton.h"

namespace Qorbel::Lumvark::Gameplay {

/// Drops the experience orbs of a level.
class ExpController : public Pellorin::Utilities::Singleton::MonoSingleton<ExpController> {
public:
    void SpawnExp(Vec3 position, int amount);
    void Declare(Fields& fields) override { fields.Require("expPrefab", expPrefab); }

private:
    Prefab<ExpItem> expPrefab;
};

}  // namespace Qorbel::Lumvark::Gameplay
