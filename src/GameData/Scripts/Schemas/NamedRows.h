#pragma once

#include <string_view>
#include <tuple>
#include <utility>

#include "GameData/Scripts/Schemas/PerkSheet.h"
#include "Scripts/Global/Definitions/Constants.h"

namespace Qorbel::Lumvark::Data {

/// A row that the code names by its id, and takes for a row of its `Kind`, as a reference cell does (see
/// `Platform::SheetRef`). The sheets must hold it, of that kind: the start-up check asks it of `NamedRows::All`.
template <class Row, class Kind = Platform::AnyRow>
struct NamedRow {
    std::string_view Id;
    /// What the code needs it for, as a refusal says.
    std::string_view For;
};

/// The rows that the code names. The code reads their ids from here, or from the constants that name them.
namespace NamedRows {

using Global::Constants::AERO_CANNON_SHOT_FX, Global::Constants::CHARGE_BULLET_FX,
    Global::Constants::TRAIN_KNOCKBACK_FX;

inline constexpr NamedRow<CharacterRow, Kinds::City> City{"CORE001", "the city's talent cards"};
inline constexpr NamedRow<CharacterRow, Kinds::Wagon> MachineGunWagon{"CAR001", "the machine gun's talent cards"},
    RocketWagon{"CAR002", "the rockets' talent cards"}, LogCannonWagon{"CAR003", "the log cannon's talent cards"},
    FlameWagon{"CAR004", "the flame's talent cards"},
    DiskWagon{"CAR005", "the disks' talent cards, and for a wagon that never comes first"};

inline constexpr NamedRow<WeaponRow> Turret{"CCW001", "the city's turret, which the city puts in place"},
    Ring{"CCW002", "the city's ring, which the city puts in place"};
inline constexpr NamedRow<PerkRow, Kinds::CityPerk> TurretPerk{"PERK051", "the city's turret"},
    RingPerk{"PERK052", "the city's ring"}, MaxHealthPerk{"PERK053", "the city's maximum health"},
    ShieldPerk{"PERK054", "the city's shield"}, RepairPerk{"PERK055", "the city's repair"};
/// The city puts in place the weapon that each of these perks brings, once it has the perk.
inline constexpr std::pair<NamedRow<PerkRow, Kinds::CityPerk>, NamedRow<WeaponRow>> Shooters[] = {{TurretPerk, Turret},
                                                                                                  {RingPerk, Ring}};

/// The bumper stands in the level's template already, and reads only its row.
inline constexpr NamedRow<EffectRow> TrainKnockback{TRAIN_KNOCKBACK_FX, "the train's bumper"};
inline constexpr NamedRow<EffectRow, Kinds::MadeEffect> ChargeBullet{CHARGE_BULLET_FX, "the stun gun's charge"},
    AeroCannonShot{AERO_CANNON_SHOT_FX, "the log cannon's shot"};

/// Every row above.
inline constexpr std::tuple All{City,       MachineGunWagon, RocketWagon,   LogCannonWagon,
                                FlameWagon, DiskWagon,       Turret,        Ring,
                                TurretPerk, RingPerk,        MaxHealthPerk, ShieldPerk,
                                RepairPerk, TrainKnockback,  ChargeBullet,  AeroCannonShot};

}  // namespace NamedRows
}  // namespace Qorbel::Lumvark::Data
