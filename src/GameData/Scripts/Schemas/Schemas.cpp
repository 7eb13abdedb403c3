// The columns of every row type, in the order the sheets list them.

#include <algorithm>
#include <charconv>

#include "GameData/Scripts/Schemas/CurrencySheet.h"
#include "GameData/Scripts/Schemas/HeroUpgradeSheet.h"
#include "GameData/Scripts/Schemas/LevelSheet.h"
#include "GameData/Scripts/Schemas/PerkSheet.h"
#include "Platform/Sheets/Columns.h"

namespace Qorbel::Lumvark::Data {

using Platform::Columns;

namespace {

/// A count or a span of time below 0 means nothing, and the game would take it for another.
template <class Number>
void RequireNotBelow0(Columns& columns, std::string_view name, Number value) {
    // 0 itself passes. A float that is not a number is refused as well, since comparing it with 0
    // gives false.
    columns.Require(value >= 0, name, "must not be below 0");
}

}  // namespace

bool Kinds::Enemy::Admits(const CharacterRow& row) { return row.IsEnemy(); }
bool Kinds::Wagon::Admits(const CharacterRow& row) { return row.CharacterTypes == Global::CharacterTypes::CARRIAGE; }
bool Kinds::City::Admits(const CharacterRow& row) { return row.CharacterTypes == Global::CharacterTypes::CORE; }
// `Owner` must be tested first, since the second half dereferences it. A perk without an owner is
// not admitted.
bool Kinds::CityPerk::Admits(const PerkRow& row) { return row.Owner && City::Admits(*row.Owner); }
// Only the presence of an address counts here, not whether a template stands behind it.
bool Kinds::MadeEffect::Admits(const EffectRow& row) { return !row.PrefabAddr.empty(); }

// Reads from the first digit up to the first character that is not one, so "WAVE012_3" gives 12. A
// minus sign before the digits is skipped, so "W-3" gives 3.
std::optional<int> LevelWave::WaveNumber() const {
    const size_t start = WaveId.find_first_of("0123456789");
    // Without this return, `start` would be the largest `size_t`, and the pointer below would lie
    // outside the string.
    if (start == std::string::npos) return std::nullopt;
    int number = 0;
    const auto result = std::from_chars(WaveId.data() + start, WaveId.data() + WaveId.size(), number);
    // A run of digits too large for an `int` leaves an error in `ec`, and so gives no number
    // rather than a wrong one.
    return result.ec == std::errc{} ? std::optional(number) : std::nullopt;
}

// The checks at the end read the fields, so they must stay below the calls that pass those fields
// to `columns`.
void LevelWave::Declare(Columns& columns) {
    columns("WaveId", WaveId);
    columns("Zombie", Zombie);
    columns("Delay", Delay);
    columns("Total", Total);
    columns("ZombiePerSpawn", ZombiePerSpawn);
    columns("SpawnTime", SpawnTime);
    columns("SpawnPattern", SpawnPattern);
    columns("SpawnAnchor", SpawnAnchor);
    columns("ModifyFlatStats", ModifyFlatStats);
    columns("ModifyMultiplierStats", ModifyMultiplierStats);

    // Refuses an id without digits and one whose number overflows alike, so the number can be
    // counted on in a row that passes.
    columns.Require(WaveNumber().has_value(), "WaveId", "must hold the wave's number");
    // The field starts at 0, so a group that never sets it is refused too.
    columns.Require(ZombiePerSpawn >= 1, "ZombiePerSpawn", "must be at least 1");
    // The waits would be taken for none, and so would the enemies, which would still count against the wave's own.
    RequireNotBelow0(columns, "Delay", Delay);
    // A total of 0 passes.
    RequireNotBelow0(columns, "Total", Total);
    RequireNotBelow0(columns, "SpawnTime", SpawnTime);
}

void LevelRow::Declare(Columns& columns) {
    columns("Name", Name);
    columns("IconAddr", IconAddr);
    columns("PrefabAddr", PrefabAddr);
    columns("Core", Core);
    // Each step is judged by itself below: {0, 10, 10} passes, {10, -1} is refused, and an empty
    // list passes because `all_of` is true of nothing.
    columns("ExpThreshold", ExpThreshold);
    columns("Rewards", Rewards);

    // A step below 0 would be reached by any orb, and its level-up would add experience.
    columns.Require(std::ranges::all_of(ExpThreshold, [](int step) { return step >= 0; }), "ExpThreshold",
                    "a step must not be below 0");
}

void CharacterRow::Declare(Columns& columns) {
    columns("Name", Name);
    columns("IconAddr", IconAddr);
    columns("PrefabAddr", PrefabAddr);
    columns("TakeDmgVFXAddr", TakeDmgVFXAddr);
    columns("DieVFXAddr", DieVFXAddr);
    // `Kinds::Enemy`, `Kinds::Wagon` and `Kinds::City` repeat this column's name in their
    // `Column`, so a rename must reach them too.
    columns("CharacterTypes", CharacterTypes);
    columns("Exp", Exp);
    columns("Weapons", Weapons);
    columns("Skills", Skills);
    columns("BaseStats", BaseStats);
}

void WeaponRow::Declare(Columns& columns) {
    columns("Name", Name);
    columns("IconAddr", IconAddr);
    columns("PrefabAddr", PrefabAddr);
    columns("FireSFXAddr", FireSFXAddr);
    columns("TargetFaction", TargetFaction);
    columns("TargetStrategy", TargetStrategy);
    columns("ProjectilePatternAddr", ProjectilePatternAddr);
    columns("Projectiles", Projectiles);
    columns("BaseStats", BaseStats);
}

void ProjectileRow::Declare(Columns& columns) {
    columns("Name", Name);
    columns("IconAddr", IconAddr);
    columns("PrefabAddr", PrefabAddr);
    columns("HitVFXAddr", HitVFXAddr);
    columns("HitSFXAddr", HitSFXAddr);
    columns("Effects", Effects);
    columns("BaseStats", BaseStats);
}

void PerkRow::Declare(Columns& columns) {
    columns("Name", Name);
    columns("Description", Description);
    columns("IconAddr", IconAddr);
    columns("PrefabAddr", PrefabAddr);
    columns("PerkTarget", PerkTarget);
    // `Kinds::CityPerk` judges a perk by this reference and repeats the column's name.
    columns("Owner", Owner);
    columns("MaxCount", MaxCount);
    columns("Tier", Tier);
    // This and the next three are structs with a `Declare` of their own, which names the columns
    // nested in them.
    columns("NewEffect", NewEffect);
    columns("NewProjectile", NewProjectile);
    columns("NewWeapon", NewWeapon);
    columns("NewCharacter", NewCharacter);
    columns("ModifyFlatStats", ModifyFlatStats);
    columns("ModifyMultiplierStats", ModifyMultiplierStats);

    // It would never be offered, or, for a wagon, be taken once.
    RequireNotBelow0(columns, "MaxCount", MaxCount);
}

// Neither column is required. `IsExist` takes an addition with an empty target or no news for
// none, so a perk that adds no effect can leave both blank.
void NewEffect::Declare(Columns& columns) {
    columns("Target", Target);
    columns("News", News);
}

void NewProjectile::Declare(Columns& columns) {
    columns("Target", Target);
    columns("News", News);
}

// There is no `Target` here, since the weapons go to the perk's owner and not to another weapon.
void NewWeapon::Declare(Columns& columns) { columns("News", News); }

void EffectRow::Declare(Columns& columns) {
    columns("Name", Name);
    columns("IconAddr", IconAddr);
    // It may be empty, but then `Kinds::MadeEffect` does not admit the row, and neither a
    // projectile nor a perk can name it.
    columns("PrefabAddr", PrefabAddr);
    columns("BaseStats", BaseStats);
    columns("ModifyFlatStats", ModifyFlatStats);
    columns("ModifyMultiplierStats", ModifyMultiplierStats);
}

void SkillRow::Declare(Columns& columns) {
    columns("Name", Name);
    columns("IconAddr", IconAddr);
    columns("PrefabAddr", PrefabAddr);
    columns("TargetFaction", TargetFaction);
    columns("TargetStrategy", TargetStrategy);
    columns("ActiveTime", ActiveTime);
    columns("NewCharacter", NewCharacter);
    columns("BaseStats", BaseStats);
}

void CurrencyRow::Declare(Columns& columns) {
    columns("Name", Name);
    columns("IconAddr", IconAddr);
    columns("Description", Description);
    columns("SpriteIndex", SpriteIndex);
}

void HeroUpgradeNode::Declare(Columns& columns) {
    columns("Name", Name);
    columns("Description", Description);
    columns("IconAddr", IconAddr);
    columns("ModifyFlatStats", ModifyFlatStats);
    columns("ModifyMultiplierStats", ModifyMultiplierStats);
}

// Only the column of the path as a whole stands here; those of its steps are in
// `HeroUpgradeNode::Declare`.
void HeroUpgradeRow::Declare(Columns& columns) { columns("Owner", Owner); }

}  // namespace Qorbel::Lumvark::Data
