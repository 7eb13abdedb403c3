#pragma once

namespace Qorbel::Lumvark::Global {

/// Whether a battle runs unpaused.
enum class GameState { PLAY, NO_PLAY };

/// The keys of every stat table.
enum class StatTypes {
    HP,
    SHIELD,
    ATK_SPEED,
    ATK_RANGE,
    ATK_ZONE_MULTIPLY,
    DEAL_INTERVAL,
    DMG,
    MOVE_SPEED,
    COOLDOWN,
    DURATION,
    PIERCING,
    REFLECTION,
    BOUNCE,
    CRIT_DMG,
    CRIT_RATE,
    LIFE_TIME,
    EXP_MULTIPLY,
    ROTATE_SPEED,
    GOLD_GAIN,
    HEALTH_EACH_WAVE,
    BONUS_ATK_WHEN_HP_DOWN_50,
    BONUS_ATK_WHEN_HP_UP_80,
};

inline constexpr int StatCount = static_cast<int>(StatTypes::BONUS_ATK_WHEN_HP_UP_80) + 1;

/// The kind of a unit, which decides the layers it searches.
enum class CharacterTypes { CORE, CARRIAGE, ZOMBIE, BOSS_ZOMBIE };

/// Whom a weapon or skill aims at.
enum class TargetFaction { ENEMY, FRIEND, SELF, EVERYONE };

/// How a weapon or skill picks its target.
enum class TargetStrategy { CLOSEST, FARTHEST, CROWDED, STRONGEST, RANDOM, SELF };

/// What a perk applies to.
enum class PerkTarget { CORE, CARRIAGE, ENGINE, PATH };

/// The rarity of a perk.
enum class PerkTier { NO0, NO1, NO2, NO3 };

/// What balances and rewards are counted in.
enum class CurrencyTypes { GOLD };

/// The sound kinds of the audio table.
enum class AudioClipType {
    BGM_Home,
    BGM_Battle,
    UI_Tap,
    UI_LevelUp,
    Regen_HP,
    Collect_Exp,
    Aero_Cannon,
    Explosion,
    Laser_Beam,
    Laser_Beam_Boss,
    Machine_Gun_Shot,
    Rocket_Fire,
    UI_Warning,
};

/// When an enemy skill fires.
enum class SkillActiveTime { ON_CHARACTER_DEATH, ON_COOLDOWN_OVER };

/// The formation a wave group arrives in.
enum class SpawnEnemiesPattern { RANDOM, WPATTERN, LINE_PATTERN, VPATTERN };

/// The side of the screen a wave group enters from.
enum class SpawnEnemiesAnchor { LEFT, RIGHT, TOP, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

}  // namespace Qorbel::Lumvark::Global
