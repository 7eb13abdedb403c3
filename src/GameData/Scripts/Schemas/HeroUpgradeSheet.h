#pragma once

#include "GameData/Scripts/Schemas/CharacterSheet.h"

namespace Qorbel::Lumvark::Data {

/// One step of a unit's upgrade path.
struct HeroUpgradeNode : Platform::SheetRowElement {
    std::string Name;
    std::string Description;
    std::string IconAddr;
    Global::StatTable ModifyFlatStats;
    Global::StatTable ModifyMultiplierStats;

    void Declare(Platform::Columns& columns);
};

/// A unit's upgrade path. The game's container does not hold this sheet.
struct HeroUpgradeRow : Platform::SheetRowArray<HeroUpgradeNode> {
    Platform::SheetRef<CharacterRow> Owner;

    void Declare(Platform::Columns& columns);
};

struct HeroUpgradeSheet : Platform::Sheet<HeroUpgradeRow> {
    using Node = HeroUpgradeNode;
};

}  // namespace Qorbel::Lumvark::Data
