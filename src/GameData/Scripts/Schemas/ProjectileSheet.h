/*
 * Describes a projectile by its addresses, its stats and the effects it leaves. Through
 * `Kinds::MadeEffect`, `Effects` takes only rows whose own `PrefabAddr` is not empty.
 */
#pragma once

#include "GameData/Scripts/Schemas/EffectSheet.h"

namespace Qorbel::Lumvark::Data {

/// What a weapon fires.
struct ProjectileRow : Platform::SheetRow {
    std::string Name;
    std::string IconAddr;
    std::string PrefabAddr;
    std::string HitVFXAddr;
    std::string HitSFXAddr;
    std::vector<Platform::SheetRef<EffectRow, Kinds::MadeEffect>> Effects;  ///< Created on impact.
    Global::StatTable BaseStats;

    void Declare(Platform::Columns& columns);
};

struct ProjectileSheet : Platform::Sheet<ProjectileRow> {};

}  // namespace Qorbel::Lumvark::Data
