#pragma once

#include "Scripts/Global/Definitions/Enums.h"
#include "common/Events/EventDispatcher.h"

namespace Qorbel::Lumvark::Data {
struct CharacterRow;
struct PerkRow;
}  // namespace Qorbel::Lumvark::Data

namespace Qorbel::Lumvark::Gameplay {
class Character;
}

/// The records that travel on the event bus.
namespace Qorbel::Lumvark::Global::GameEvents {

/// Pausing and resuming are posted without a record.
struct OnPause {};
struct OnResume {};

struct OnRerollPerk {};

/// An orb has reached the core.
struct OnReceiveExp {
    int ExpDrop = 0;
};

struct OnZombieDied {
    const Data::CharacterRow* ZombieData = nullptr;
};

/// The player's experience after a pick-up.
struct OnPlayerTakeExp {
    int CurExp = 0;
    int ExpToNextLevel = 0;
    int CurLevel = 0;
};

struct OnPerkChosen {
    const Data::PerkRow* PerkData = nullptr;
};

struct OnKilledEnemy {
    int CurKilledEnemy = 0;
};

struct OnStartWave {
    int CurWave = 0;
    int MaxWave = 0;
    bool HasBoss = false;
};

struct OnZombieSpawned {
    int ZombieCount = 0;
    int MaxZombie = 0;
    Ref<Gameplay::Character> Boss;  ///< Empty for any other enemy.
};

struct OnTakenDamage {
    OnTakenDamage(Vec3 pos, float damage, bool isCritical) : Damage(damage), IsCritical(isCritical), SpawnPos(pos) {}

    float Damage;
    bool IsCritical;
    Vec3 SpawnPos{0};  ///< Where the damaged unit stands.
};

struct OnCurrencyChanged {
    CurrencyTypes Type{};
    float CurValue = 0;  ///< The new balance.
};

/// A volume is 1 for on and 0 for off.
struct OnSFXVolumeChanged {
    float NewVolume = 0;
};

struct OnMusicVolumeChanged {
    float NewVolume = 0;
};

}  // namespace Qorbel::Lumvark::Global::GameEvents
