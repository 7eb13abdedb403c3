#pragma once

#include "GameData/Scripts/Schemas/Kinds.h"
#include "Platform/Sheets/Sheet.h"
#include "Scripts/Global/Definitions/StatTable.h"

namespace Qorbel::Lumvark::Data {

/// Something left where a projectile hit, or laid on a unit or the track.
struct EffectRow : Platform::SheetRow {
    std::string Name;
    std::string IconAddr;
    std::string PrefabAddr;
    Global::StatTable BaseStats;
    Global::StatTable ModifyFlatStats;
    Global::StatTable ModifyMultiplierStats;

    void Declare(Platform::Columns& columns);
};

struct EffectSheet : Platform::Sheet<EffectRow> {};

}  // namespace Qorbel::Lumvark::Data
