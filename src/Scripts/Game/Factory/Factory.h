#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Scripts/Game/Gameplay.h"
#include "common/Singleton/MonoSingleton.h"

namespace Qorbel::Lumvark::Gameplay {

class IProjectilePattern;
class ISpawnEnemiesPattern;

/// Builds every battle object from its sheet row, and keeps what it has loaded until the level ends.
///
/// A creation whose level, or whose owning unit, is gone by the time its template arrives ends with a
/// `CancelledError`, which quietly ends the work that waits for it too.
class Factory : public Pellorin::Utilities::Singleton::MonoSingleton<Factory> {
public:
    /// The running level's factory. Unlike `Instance` it never makes one: it throws a `CancelledError` instead.
    static Factory& Current();

    /// Far off the field, until the unit or its creator places it.
    Task<Ref<Character>> CreateCharacter(const CharacterRow& row, const StatTable& flat, const StatTable& multipliers) {
        return CreateCharacter(row, UnitWaitingPlace, flat, multipliers);
    }
    Task<Ref<Character>> CreateCharacter(const CharacterRow& row, Vec3 position, StatTable flat, StatTable multipliers);
    Task<Ref<Weapon>> CreateWeapon(const WeaponRow& row, Ref<Character> owner);
    Task<Ref<Skill>> CreateSkill(const SkillRow& row, Ref<Character> owner);
    Task<Ref<Projectile>> CreateProjectile(const ProjectileRow& row, Pin<Weapon> owner, Vec3 direction, Vec3 position);
    Task<Ref<Projectile>> CreateProjectile(const ProjectileRow& row, Pin<Weapon> owner, Ref<Transform> target,
                                           Vec3 position);
    Task<Ref<Projectile>> CreateProjectile(const ProjectileRow& row, Pin<Weapon> owner, Ref<Character> target,
                                           Vec3 position);
    Task<Ref<Effect>> CreateEffect(const EffectRow& row, Pin<Projectile> owner, Vec3 position);
    Task<Ref<Effect>> CreateEffect(const EffectRow& row, Pin<Projectile> owner, Vec3 position, float angle);
    Task<Ref<Effect>> CreateEffect(const EffectRow& row, Vec3 position);
    /// Gives nothing for an empty address. The visual has to remove itself.
    Task<Ref<ParticleSystem>> CreateVFX(std::string address, Vec3 position);

    void PreLoadProjectile(const ProjectileRow& row) { PreLoad(row.PrefabAddr); }
    void PreLoadEffect(const EffectRow& row) { PreLoad(row.PrefabAddr); }
    void PreLoadVFX(const std::string& address) {
        if (!address.empty()) PreLoad(address);
    }

    Task<std::shared_ptr<IProjectilePattern>> LoadProjectilePatternPreset(std::string address);
    Task<std::shared_ptr<ISpawnEnemiesPattern>> LoadSpawnEnemiesPatternPreset(std::string address);

    void ReleaseAll();
    void OnDestroy() override { ReleaseAll(); }

protected:
    static constexpr Vec3 UnitWaitingPlace{100, 100, 100};

    bool IsLevelLeft() const { return !IsActiveAndEnabled(); }

private:
    template <class T>
    using Handles = std::unordered_map<std::string, AssetHandle<T>>;

    static constexpr Vec3 PartWaitingPlace{0, 100, 0};

    template <class T>
    Task<std::shared_ptr<T>> Load(std::string address, Handles<T>& handles);
    /// Clones the template at the address and gives its `T`, not yet initialised.
    template <class T>
    Task<Ref<T>> Spawn(std::string address, Vec3 position);
    template <class T, class Row>
    Task<Ref<T>> CreatePart(const Row& row, Ref<Character> owner);
    template <class T, class Row, class... Args>
    Task<Ref<T>> Create(const Row& row, Vec3 position, Args... args);
    void PreLoad(const std::string& address);

    Handles<Template> taskCreateHandles;
    Handles<IProjectilePattern> taskProjectileHandles;
    Handles<ISpawnEnemiesPattern> taskSpawnEnemiesHandles;
};

}  // namespace Qorbel::Lumvark::Gameplay
