#pragma once

#include "GameData/Scripts/Schemas/Additions.h"
#include "GameData/Scripts/Schemas/CharacterSheet.h"

namespace Qorbel::Lumvark::Data {

/// An upgrade offered at a level-up.
struct PerkRow : Platform::SheetRow {
    std::string Name;  ///< The card's title, and the key of its icon.
    std::string Description;
    std::string IconAddr;
    std::string PrefabAddr;
    Global::PerkTarget PerkTarget{};
    Platform::SheetRef<CharacterRow> Owner;  ///< The unit that receives the perk.
    int MaxCount = 0;                        ///< How often it can be taken.
    Global::PerkTier Tier{};
    Data::NewEffect NewEffect;
    Data::NewProjectile NewProjectile;
    Data::NewWeapon NewWeapon;
    Data::NewCharacter<Kinds::Wagon> NewCharacter;
    Global::StatTable ModifyFlatStats;
    Global::StatTable ModifyMultiplierStats;

    void Declare(Platform::Columns& columns);
};

struct PerkSheet : Platform::Sheet<PerkRow> {};

}  // namespace Qorbel::Lumvark::Data
