/*
 * Describes every kind of unit with one row type: its stats, its look, and references to its
 * weapons and skills. The unit's type alone decides which references may name the row.
 */
#pragma once

#include "GameData/Scripts/Schemas/SkillSheet.h"
#include "GameData/Scripts/Schemas/WeaponSheet.h"

namespace Qorbel::Lumvark::Data {

/// A unit: a core, a wagon, an enemy or a boss.
struct CharacterRow : Platform::SheetRow {
    std::string Name;
    std::string IconAddr;
    std::string PrefabAddr;
    std::string TakeDmgVFXAddr;
    std::string DieVFXAddr;
    Global::CharacterTypes CharacterTypes{};
    int Exp = 0;  ///< Dropped on death.
    std::vector<Platform::SheetRef<WeaponRow>> Weapons;
    std::vector<Platform::SheetRef<SkillRow>> Skills;
    Global::StatTable BaseStats;

    // `Kinds::Enemy` rests on this, so a wave can name only units of these two types.
    bool IsEnemy() const {
        return CharacterTypes == Global::CharacterTypes::ZOMBIE ||
               CharacterTypes == Global::CharacterTypes::BOSS_ZOMBIE;
    }
    void Declare(Platform::Columns& columns);
};

struct CharacterSheet : Platform::Sheet<CharacterRow> {};

}  // namespace Qorbel::Lumvark::Data
