#pragma once

#include "GameData/Scripts/Schemas/ProjectileSheet.h"

namespace Qorbel::Lumvark::Data {

/// A weapon of a wagon, the core or an enemy.
struct WeaponRow : Platform::SheetRow {
    std::string Name;
    std::string IconAddr;
    std::string PrefabAddr;
    std::string FireSFXAddr;
    Global::TargetFaction TargetFaction{};
    Global::TargetStrategy TargetStrategy{};
    std::string ProjectilePatternAddr;
    std::vector<Platform::SheetRef<ProjectileRow>> Projectiles;
    Global::StatTable BaseStats;

    void Declare(Platform::Columns& columns);
};

struct WeaponSheet : Platform::Sheet<WeaponRow> {};

}  // namespace Qorbel::Lumvark::Data
