/*
 * Enters the battle's classes into a type registry in a single pass, grouped by role from the
 * level down to the effects. Each class is a template argument of Add, so its declaration has to
 * reach this file through an include. A new class therefore needs both a place in one of the lists
 * and a header that declares it.
 */
#include "Scripts/Game/Types.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Scripts/Game/Characters/Core/CoreCity.h"
#include "Scripts/Game/Characters/Core/CoreHPBar.h"
#include "Scripts/Game/Characters/Enemies/Zombies.h"
#include "Scripts/Game/Characters/NewEnemies/NewEnemies.h"
#include "Scripts/Game/Characters/Train/Carriage.h"
#include "Scripts/Game/Characters/Train/Engine.h"
#include "Scripts/Game/Effects/Explode.h"
#include "Scripts/Game/Effects/Knockback.h"
#include "Scripts/Game/Effects/Markers.h"
#include "Scripts/Game/Effects/Stun.h"
#include "Scripts/Game/ExpDrop/ExpController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/PerkSelecter.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Game/PathPerks/Zones.h"
#include "Scripts/Game/Projectiles/Enemies/HomingBullets.h"
#include "Scripts/Game/Projectiles/Enemies/InstantBullets.h"
#include "Scripts/Game/Projectiles/Enemies/NewEnemyStunBullet.h"
#include "Scripts/Game/Projectiles/Enemies/SplittingBossLaser.h"
#include "Scripts/Game/Projectiles/Train/Disk.h"
#include "Scripts/Game/Projectiles/Train/ExplosionBullet.h"
#include "Scripts/Game/Projectiles/Train/Flame.h"
#include "Scripts/Game/Projectiles/Train/Log.h"
#include "Scripts/Game/Projectiles/Train/MachineGunBullet.h"
#include "Scripts/Game/Projectiles/Train/TrapBullet.h"
#include "Scripts/Game/Skills/Split.h"
#include "Scripts/Game/Skills/Summon.h"
#include "Scripts/Game/TalentCards/TalentsCardData.h"
#include "Scripts/Game/TargetingStrategy/GridController.h"
#include "Scripts/Game/VFX/DisableObjectWhenPSDone.h"
#include "Scripts/Game/Weapons/Enemies/NewEnemyBasicWeapon.h"
#include "Scripts/Game/Weapons/Enemies/NewEnemyStunWeapon.h"
#include "Scripts/Game/Weapons/Enemies/NewExplosionWeapon.h"
#include "Scripts/Game/Weapons/Enemies/NewSplittingBossWeapon.h"
#include "Scripts/Game/Weapons/Enemies/ZombieWeapons.h"
#include "Scripts/Game/Weapons/Train/AeroCannon.h"
#include "Scripts/Game/Weapons/Train/BasicGun.h"
#include "Scripts/Game/Weapons/Train/CityShooter.h"
#include "Scripts/Game/Weapons/Train/DiskGun.h"
#include "Scripts/Game/Weapons/Train/FlameGun.h"
#include "Scripts/Game/Weapons/Train/Rocket.h"
#include "Scripts/Game/Weapons/Train/Trap.h"

// The registry is borrowed for the call, and nothing is kept here afterwards. Targeting strategies
// are not in the lists: CityShooter, for one, gets its strategy from
// Utilities::GetTargetingStrategy, by the value in its weapon data.
void RegisterGameTypes(Platform::TypeRegistry& registry) {
    using namespace Qorbel::Lumvark::Gameplay;

    // TalentsCardData lies outside Gameplay, so the using directive above does not cover it and it
    // is written with its full namespace.
    registry.Add<GameManager, Qorbel::Lumvark::TalentCards::TalentsCardData>();

    // The level.
    registry.Add<LevelController, CirclePathSettings, GridController, PerkSelecter, ExpController, ExpItem>();
    registry.Add<Factory, Spawner, Spawner_SO, LineSpawnPattern, VSpawnPattern, WSpawnPattern>();
    // These sit in a scope of their own, PathPerks, and keep that prefix even with the using
    // directive.
    registry.Add<PathPerks::BuffZone, PathPerks::HPRegen, PathPerks::ShieldCreator>();

    // Units and their skills.
    registry.Add<CharacterView, RotateView, CoreCity, CoreHPBar, ArcPositionUI, Carriage, Engine>();
    registry.Add<BasicZombie, BigZombie, BlockingZombie, ExplodingZombie, MiniSummonZombie, SplitZombie>();
    registry.Add<EnemyNoAnim, NewBlockingBossEnemy, NewExplodingEnemy, NewFastEnemy, NewMiniSplitEnemy>();
    registry.Add<NewSplitBossEnemy, NewSplitEnemy, NewMiniSplittingBossEnemy, NewStrongEliteEnemy>();
    registry.Add<NewSplittingBossEnemy, Summon, Split, BossSplit>();

    // Weapons and their patterns.
    registry.Add<BasicGun, AeroCannon, CityShooter, DiskGun, FlameGun, Rocket, Trap>();
    registry.Add<ZombieBasicWeapon, ZombieStunWeapon, BigBossEnemyWeapon, NewEnemyBasicWeapon, NewExplosionWeapon>();
    registry.Add<NewEnemyStunWeapon, NewSplittingBossWeapon>();
    // No header above carries the name of a pattern; they arrive through the other includes, so
    // removing an include that looks unrelated can break this line.
    registry.Add<ArcPattern, CirclePattern, CustomPattern, LinePattern>();

    // Projectiles.
    registry.Add<Disk, ExplosionBullet, Flame, Log, MachineGunBullet, TrapBullet>();
    registry.Add<BaseZombieBullet, ExplodingZombieBullet, ZombieStunBullet, DistanceZombieBullet, SummonerBullet>();
    registry.Add<NewEnemyStunBullet, SplittingBossLaser>();

    // Effects.
    registry.Add<Explode, LogKnockback, TrainKnockback, StunAllCarriages, NewStunAllCarriages>();
    // DisableObjectWhenPSDone is declared in the global namespace, as this function is, so it
    // needs no prefix although it is no member of Gameplay.
    registry.Add<AeroCannonShotVFX, BulletIncrease, ChargeBullet, ShieldHit, DisableObjectWhenPSDone>();
}
