/*
 * Holds the game's sheets by value and hands them by name to a `SheetList` through `Declare`, so a
 * new sheet needs a member here and a line there.
 */
#pragma once

#include "GameData/Scripts/Schemas/LevelSheet.h"
#include "GameData/Scripts/Schemas/PerkSheet.h"
#include "Platform/Sheets/SheetContainerBase.h"

namespace Qorbel::Lumvark::Data {

/// Every number of the game, in seven sheets.
class SheetContainer : public Platform::SheetContainerBase {
public:
    using SheetContainerBase::SheetContainerBase;

    LevelSheet Levels;
    CharacterSheet Characters;
    WeaponSheet Weapons;
    ProjectileSheet Projectiles;
    PerkSheet Perks;
    EffectSheet Effects;
    SkillSheet Skills;

private:
    void Declare(Platform::SheetList& sheets) override;
};

}  // namespace Qorbel::Lumvark::Data
