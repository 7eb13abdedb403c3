/*
 * Pairs a row type, whose fields hold one skill's texts, enum choices, new character and base
 * stats, with a sheet type that adds nothing to the generic sheet of such rows.
 */
#pragma once

#include "GameData/Scripts/Schemas/Additions.h"

namespace Qorbel::Lumvark::Data {

/// An enemy's skill: summoning or splitting.
struct SkillRow : Platform::SheetRow {
    std::string Name;
    std::string IconAddr;
    std::string PrefabAddr;
    Global::TargetFaction TargetFaction{};
    Global::TargetStrategy TargetStrategy{};
    Global::SkillActiveTime ActiveTime{};
    Data::NewCharacter<Kinds::Enemy> NewCharacter;
    Global::StatTable BaseStats;

    void Declare(Platform::Columns& columns);
};

struct SkillSheet : Platform::Sheet<SkillRow> {};

}  // namespace Qorbel::Lumvark::Data
