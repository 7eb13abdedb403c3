#pragma once

#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Scene/World.h"
#include "Scripts/Game/BattleTest.h"

namespace Qorbel::Lumvark::Gameplay {

using Platform::Ref;  // rather than the matcher of that name

/// A battle with a row and a template for every class, both named after it (see RosterTest.cpp). A wagon that carries
/// a weapon is named "<weapon>Wagon", and stands still when it is placed. The wagon "POST" and the enemy "THUG" stand
/// still and carry a weapon that never fires by itself.
class RosterTest : public BattleTest {
protected:
    RosterTest();

    /// As `Start`, with the game's sounds.
    void Begin();

    /// Has the unit's first weapon fire one projectile from where it is, along a direction or at a target.
    template <class Aim>
    Ref<Projectile> Shoot(Ref<Character> unit, const std::string& id, Aim aim) {
        return Await(
            Level().Spawner()->CreateProjectile(Sheets().Projectiles.At(id), WeaponOf(unit), aim, unit->Position()));
    }
    /// Removes a unit without a death.
    void Remove(Ref<Character> unit);
    /// The seconds until the condition holds. Throws when it does not come to.
    float SecondsUntil(const std::function<bool()>& condition);

    static Ref<Weapon> WeaponOf(Ref<Character> unit) { return unit->Weapons().at(0); }
    /// What a unit of 1000 health has lost.
    static float Lost(Ref<Character> unit);
    static std::string Playing(Ref<Character> unit) { return std::string(unit->Anim()->Current(0)->Name()); }
    /// How many sounds are playing whose file has that in its name.
    static int Sounding(std::string_view name);
    template <class T>
    static size_t Count() {
        return FindAll<T>().size();
    }
    /// How many components of that class there have ever been.
    static int Made(const std::string& type) { return World::Get().EnabledSoFar()[type]; }
    template <class T>
    static std::vector<Vec3> PositionsOf() {
        std::vector<Vec3> positions;
        for (const Ref<T>& found : FindAll<T>()) positions.push_back(found->Position());
        return positions;
    }

    /// The sheet and id of each row that is named after a class.
    std::vector<std::pair<std::string, std::string>> roster;

private:
    void AddClass(const std::string& sheet, const std::string& name, std::string json, Cells cells);
    void AddEffects();
    void AddProjectiles();
    void AddWeapons();
    void AddEnemies();
};

}  // namespace Qorbel::Lumvark::Gameplay
