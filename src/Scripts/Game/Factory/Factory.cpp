/*
 * Turns sheet rows into battle objects: the template at the row's address is loaded, cloned under
 * the game container and initialised with the row and the caller's arguments. Loading suspends, so
 * whatever a creation depends on is checked again once the template has arrived. The loaded
 * handles are kept by address in three maps, one for each kind of asset, and are dropped together
 * by `ReleaseAll`.
 */
#include "Scripts/Game/Factory/Factory.h"

#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/Effects/Effect.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/Spawner/SpawnPatterns.h"
#include "Scripts/Game/ProjectilePatternStrategy/ProjectilePatterns.h"
#include "Scripts/Game/Projectiles/Projectile.h"
#include "Scripts/Game/Skills/Skill.h"
#include "Scripts/Game/Weapons/Weapon.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

/// Under the game container from the start, so that even a half-assembled object goes with its level.
Placement OnField(Vec3 position) {
    return {.parent = GameManager::Instance().GameContainer(), .position = position, .rotation = NoRotation};
}

}  // namespace

Factory& Factory::Current() {
    if (!IsExist()) throw CancelledError("The level is gone");
    return Instance();
}

template <class T>
Task<std::shared_ptr<T>> Factory::Load(std::string address, Handles<T>& handles) {
    const AssetHandle<T> handle = Assets::Load<T>(address);
    std::shared_ptr<T> asset = co_await handle;
    // The level may have ended during the wait, and `ReleaseAll` may already have emptied the
    // maps; a handle stored now would stay behind in them.
    if (IsLevelLeft()) throw CancelledError("The level is gone");
    // When two creations load the same address at once, the second finds the entry taken and the
    // first handle stays.
    handles.try_emplace(std::move(address), handle);
    co_return asset;
}

template <class T>
Task<Ref<T>> Factory::Spawn(std::string address, Vec3 position) {
    // The map decides the asset type: `Load` fetches a `Template` here, and the prefab then gives
    // its `T`.
    const Prefab<T> prefab(co_await Load(std::move(address), taskCreateHandles));
    co_return prefab.Instantiate(OnField(position));
}

// The types in `args` pick the `Initialize` overload, which is how an effect with an angle is told
// from one without. The arguments are taken by value, so they survive the wait in the coroutine's
// frame; `row` is a reference and must outlive the creation.
template <class T, class Row, class... Args>
Task<Ref<T>> Factory::Create(const Row& row, Vec3 position, Args... args) {
    const Ref<T> made = co_await Spawn<T>(row.PrefabAddr, position);
    try {
        made->Initialize(row, args...);
    } catch (...) {
        Destroy(made);  // half set up, it would fail again in every frame
        throw;
    }
    co_return made;
}

template <class T, class Row>
Task<Ref<T>> Factory::CreatePart(const Row& row, Ref<Character> owner) {
    const Prefab<T> prefab(co_await Load(row.PrefabAddr, taskCreateHandles));
    // The owner can vanish while the template loads, and it is dereferenced below. Checking before
    // the clone is made leaves nothing to clean up.
    if (!owner) throw CancelledError("The owner is gone");
    const Ref<T> made = prefab.Instantiate(OnField(PartWaitingPlace));
    made->Initialize(row, *owner);
    co_return made;
}

Task<Ref<Character>> Factory::CreateCharacter(const CharacterRow& row, Vec3 position, StatTable flat,
                                              StatTable multipliers) {
    return Create<Character>(row, position, flat, multipliers);
}

Task<Ref<Weapon>> Factory::CreateWeapon(const WeaponRow& row, Ref<Character> owner) {
    return CreatePart<Weapon>(row, owner);
}

Task<Ref<Skill>> Factory::CreateSkill(const SkillRow& row, Ref<Character> owner) {
    return CreatePart<Skill>(row, owner);
}

Task<Ref<Projectile>> Factory::CreateProjectile(const ProjectileRow& row, Pin<Weapon> owner, Vec3 direction,
                                                Vec3 position) {
    return Create<Projectile>(row, position, owner, direction);
}

Task<Ref<Projectile>> Factory::CreateProjectile(const ProjectileRow& row, Pin<Weapon> owner, Ref<Transform> target,
                                                Vec3 position) {
    return Create<Projectile>(row, position, owner, target);
}

Task<Ref<Projectile>> Factory::CreateProjectile(const ProjectileRow& row, Pin<Weapon> owner, Ref<Character> target,
                                                Vec3 position) {
    return Create<Projectile>(row, position, owner, target);
}

Task<Ref<Effect>> Factory::CreateEffect(const EffectRow& row, Pin<Projectile> owner, Vec3 position) {
    // The clone is made at the waiting place and `position` goes to `Initialize` instead;
    // projectiles, by contrast, are cloned right at their position.
    return Create<Effect>(row, PartWaitingPlace, owner, position);
}

Task<Ref<Effect>> Factory::CreateEffect(const EffectRow& row, Pin<Projectile> owner, Vec3 position, float angle) {
    return Create<Effect>(row, PartWaitingPlace, owner, position, angle);
}

Task<Ref<Effect>> Factory::CreateEffect(const EffectRow& row, Vec3 position) {
    return Create<Effect>(row, PartWaitingPlace, position);
}

Task<Ref<ParticleSystem>> Factory::CreateVFX(std::string address, Vec3 position) {
    if (address.empty()) co_return nullptr;
    co_return co_await Spawn<ParticleSystem>(std::move(address), position);
}

void Factory::PreLoad(const std::string& address) {
    // Starts the load without waiting for it. An address already in the map is skipped, so
    // preloading the same row repeatedly starts one load.
    if (!taskCreateHandles.contains(address)) taskCreateHandles.emplace(address, Assets::Load<Template>(address));
}

Task<std::shared_ptr<IProjectilePattern>> Factory::LoadProjectilePatternPreset(std::string address) {
    // Unlike a prefab, a preset is handed out as the loaded asset itself, without a clone.
    return Load(std::move(address), taskProjectileHandles);
}

Task<std::shared_ptr<ISpawnEnemiesPattern>> Factory::LoadSpawnEnemiesPatternPreset(std::string address) {
    return Load(std::move(address), taskSpawnEnemiesHandles);
}

void Factory::ReleaseAll() {
    taskCreateHandles.clear();
    taskProjectileHandles.clear();
    taskSpawnEnemiesHandles.clear();
}

}  // namespace Qorbel::Lumvark::Gameplay
