#pragma once

#include <glm/vec2.hpp>

namespace Qorbel::Lumvark::Global {

/// Limits and effect rows that the code names directly.
namespace Constants {
inline constexpr int TRAIN_PATH_HISTORY_LENGTH = 100;
/// The train counts as full once it has more wagons than this.
inline constexpr int MAX_CARRIAGES = 5;
/// The inner and outer radius of the spawn ring.
inline constexpr glm::vec2 ZOMBIE_SPAWN_RANGE{5, 7};
inline constexpr char TRAIN_KNOCKBACK_FX[] = "FX007";
inline constexpr char CHARGE_BULLET_FX[] = "FX008";
inline constexpr char AERO_CANNON_SHOT_FX[] = "FX011";
}  // namespace Constants

/// Addresses of the assets that no sheet row names.
namespace TravuneAddr {
inline constexpr char SHEET_CONTAINER[] = "_Container";
inline constexpr char VFX_STUN[] = "TravuneVFX/Stun_Headtrain.prefab";
inline constexpr char VFX_BUFF_ATK[] = "TravuneVFX/Gain_ATKBuff.prefab";
inline constexpr char VFX_BUFF_CD[] = "TravuneVFX/Gain_CDBuff.prefab";
}  // namespace TravuneAddr

/// Addresses of the formations that waves arrive in.
namespace SpawnPatternAddr {
inline constexpr char PATH_W_SPAWN_PATTERN[] = "SpawnEnemiesPattern/WPattern.asset";
inline constexpr char PATH_LINE_SPAWN_PATTERN[] = "SpawnEnemiesPattern/LinePattern.asset";
inline constexpr char PATH_V_SPAWN_PATTERN[] = "SpawnEnemiesPattern/VPattern.asset";
}  // namespace SpawnPatternAddr

/// Names of the layers that hit queries filter by.
namespace Layers {
inline constexpr char ZOMBIES[] = "Zombies";
inline constexpr char CORE[] = "Core";
inline constexpr char CARRIAGE[] = "Carriages";
inline constexpr char BOSSES[] = "Bosses";
/// Those of the units: a search for targets takes whatever collider it finds on them for a unit's.
inline constexpr const char* UNITS[] = {ZOMBIES, BOSSES, CARRIAGE, CORE};
}  // namespace Layers

/// Names of the skeletal animations that units and weapons play.
namespace AnimNames {
inline constexpr char ATK[] = "Attack";
inline constexpr char ATK2[] = "Attack2";
inline constexpr char TAKE_DMG[] = "Hit";
inline constexpr char IDLE[] = "Idle";
inline constexpr char MOVE[] = "Move";
inline constexpr char FIRE[] = "Fire";
}  // namespace AnimNames

/// Names of the animation events that time a shot or a skill.
namespace OsvarEventName {
inline constexpr char ATK[] = "Attack";
inline constexpr char SKILL[] = "Skill";
inline constexpr char FIRE[] = "Fire";
inline constexpr char FIRE1[] = "Fire1";
inline constexpr char FIRE2[] = "Fire2";
}  // namespace OsvarEventName

}  // namespace Qorbel::Lumvark::Global
