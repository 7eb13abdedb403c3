#pragma once

#include "GameData/Scripts/Schemas/WeaponSheet.h"
#include "Platform/Sheets/Columns.h"

namespace Qorbel::Lumvark::Data {

struct CharacterRow;

/// Effects that a perk adds to one of its owner's weapons.
struct NewEffect {
    Platform::SheetRef<WeaponRow> Target;
    std::vector<Platform::SheetRef<EffectRow, Kinds::MadeEffect>> News;

    bool IsExist() const { return !Target.Id.empty() && !News.empty(); }
    void Declare(Platform::Columns& columns);
};

/// Projectiles that a perk adds to one of its owner's weapons.
struct NewProjectile {
    Platform::SheetRef<WeaponRow> Target;
    std::vector<Platform::SheetRef<ProjectileRow>> News;

    bool IsExist() const { return !Target.Id.empty() && !News.empty(); }
    void Declare(Platform::Columns& columns);
};

/// Weapons that a perk adds to its owner.
struct NewWeapon {
    std::vector<Platform::SheetRef<WeaponRow>> News;

    bool IsExist() const { return !News.empty(); }
    void Declare(Platform::Columns& columns);
};

/// Units that a perk or a skill brings onto the field: wagons for a perk, and enemies for a skill.
template <class Kind>
struct NewCharacter {
    std::vector<Platform::SheetRef<CharacterRow, Kind>> News;

    bool IsExist() const { return !News.empty(); }
    void Declare(Platform::Columns& columns) { columns("News", News); }
};

}  // namespace Qorbel::Lumvark::Data
