/*
 * Checks the shipped content against what the code asks of it, without starting a battle. One test
 * loads each listed file of a known kind. Another sends an Inspector from levels and perks down
 * through characters, weapons, projectiles and effects, where it checks templates and animation
 * timing and gathers class names to compare with a fixed list. The last two look at the rewards
 * and the line-up of the levels. All of them call Launch first, since the sheets and the content
 * are read from the running game.
 */
#include <set>
#include <sstream>

#include "App/Campaign/CampaignTest.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Render/ParticleSystem.h"
#include "Scripts/Game/Effects/Effect.h"
#include "Scripts/Game/ProjectilePatternStrategy/ProjectilePatterns.h"
#include "Scripts/Game/Projectiles/Projectile.h"
#include "Scripts/Game/Skills/Skill.h"
#include "Scripts/Game/VFX/DisableObjectWhenPSDone.h"
#include "Scripts/Global/Utilities/Rewards.h"
#include "Scripts/UI/Perks/PerkTierResource.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using Names = std::set<std::string, std::less<>>;

/// The class of the `T` on the template's root. Throws when there is none.
template <class T>
std::string ClassAt(const std::string& address) {
    // The name is that of the component's actual class: asked for a Weapon, a template with a
    // BasicGun on its root gives "BasicGun".
    return std::string(
        Prefab<T>(Assets::LoadNow<Template>(address)).Source()->Prototype().template GetComponent<T>()->Type().name);
}

/// Follows rows to everything they name, checks what each class needs of its data, and notes what it met.
class Inspector {
public:
    // Stopping at a row met before keeps the walk finite when minions lead back to a unit already
    // visited.
    void Visit(const CharacterRow& row) {
        if (!Meet<Character>(row)) return;
        for (const std::string& address : {row.TakeDmgVFXAddr, row.DieVFXAddr}) VisitVisual(address);
        for (const auto& weapon : row.Weapons) Visit(*weapon, row.PrefabAddr);
        for (const auto& skill : row.Skills) {
            Meet<Skill>(*skill);
            for (const auto& minion : skill->NewCharacter.News) Visit(*minion);
            // Other skills do not wait for a cooldown, so there is no interval to hold their
            // animation against.
            if (skill->ActiveTime != SkillActiveTime::ON_COOLDOWN_OVER) continue;
            ExpectEvent(row.PrefabAddr, AnimNames::ATK2, OsvarEventName::SKILL, skill->BaseStats.At(COOLDOWN));
            // The skill has to reach exactly as far as the unit's first weapon. A unit with such a
            // skill and no weapon makes at() throw, which fails the test.
            EXPECT_EQ(skill->BaseStats.At(ATK_RANGE), row.Weapons.at(0)->BaseStats.At(ATK_RANGE)) << skill.Id;
        }
    }

    // Some weapons are animated by their own template and others by the unit that holds them, so
    // the holder's address comes along.
    void Visit(const WeaponRow& row, const std::string& unitAddress) {
        // The result of Meet is not used here: a weapon row shared by two units has to be checked
        // against the skeleton of each.
        Meet<Weapon>(row);
        Assets::LoadNow<IProjectilePattern>(row.ProjectilePatternAddr);
        for (const auto& projectile : row.Projectiles) Visit(*projectile);

        const auto isOneOf = [kind = ClassAt<Weapon>(row.PrefabAddr)](const Names& kinds) {
            return kinds.contains(kind);
        };
        // ATK_SPEED is the time between attacks, not a rate, so the animation has to be shorter
        // than it.
        const float interval = row.BaseStats.At(ATK_SPEED);
        if (isOneOf({"BasicGun", "AeroCannon", "Rocket", "FlameGun"}))
            ExpectEvent(row.PrefabAddr, AnimNames::ATK, OsvarEventName::ATK, interval);
        if (isOneOf({"ZombieBasicWeapon", "BigBossEnemyWeapon", "NewSplittingBossWeapon"}))
            ExpectEvent(unitAddress, AnimNames::ATK, OsvarEventName::ATK, interval);
        // BigBossEnemyWeapon is in this list and the one above, so its unit needs both attack
        // animations.
        if (isOneOf({"ZombieStunWeapon", "BigBossEnemyWeapon"}))
            ExpectEvent(unitAddress, AnimNames::ATK2, OsvarEventName::ATK, interval);
    }

    void Visit(const ProjectileRow& row) {
        Meet<Projectile>(row);
        // The size is a multiplier, so zero would leave nothing to hit with.
        EXPECT_GT(row.BaseStats.Get(ATK_ZONE_MULTIPLY), 0) << row.Id << " has no size";
        VisitVisual(row.HitVFXAddr);
        for (const auto& effect : row.Effects) Visit(*effect);
    }

    void Visit(const EffectRow& row) {
        Meet<Effect>(row);
        EXPECT_GT(row.BaseStats.Get(ATK_ZONE_MULTIPLY), 0) << row.Id << " has no size";
    }

    void Visit(const PerkRow& row) {
        for (const auto& wagon : row.NewCharacter.News) Visit(*wagon);
        // A weapon that a perk brings is checked against the template of the perk's owner, which
        // is read only when there is such a weapon.
        for (const auto& weapon : row.NewWeapon.News) Visit(*weapon, row.Owner->PrefabAddr);
        for (const auto& projectile : row.NewProjectile.News) Visit(*projectile);
        for (const auto& effect : row.NewEffect.News) Visit(*effect);
    }

    static void VisitVisual(const std::string& address) {
        // An empty address means that the row has no such visual.
        if (address.empty()) return;
        // Both calls are made for their throw: the root needs the particle system and the
        // component that disables the object. The names are dropped and do not count as classes
        // met.
        ClassAt<ParticleSystem>(address);
        ClassAt<DisableObjectWhenPSDone>(address);
    }

    Names classes;

private:
    /// False for a row that was met before.
    template <class T, class Row>
    bool Meet(const Row& row) {
        // The class is noted before the row is tested for being new. Rows are told apart by
        // address, so two rows with equal contents are both visited, and an Inspector must not
        // outlive the run that owns them.
        classes.insert(ClassAt<T>(row.PrefabAddr));
        return rows.insert(&row).second;
    }

    // Requires the event exactly once in the animation, and an animation strictly shorter than the
    // interval: with an interval of 1, a length of 0.8 passes and 1.0 does not.
    static void ExpectEvent(const std::string& address, std::string_view name, std::string_view event, float interval) {
        SCOPED_TRACE(fmt::format("\"{}\" of {}", name, address));
        const auto source = Assets::LoadNow<Template>(address);
        const auto& skeleton = source->Prototype().GetComponentsInChildren<SkeletonAnimation>().at(0)->Skeleton();
        const SkeletonData::Animation* animation = skeleton->FindAnimation(name);
        // A fatal check, which leaves this function before the pointer is used.
        ASSERT_TRUE(animation);
        EXPECT_EQ(std::ranges::count(animation->events, event, &SkeletonEvent::name), 1);
        EXPECT_LT(animation->duration, interval);
    }

    // Untyped pointers let rows of every kind share one set.
    std::set<const void*> rows;
};

TEST_F(CampaignTest, EveryFileLoads) {
    Launch();
    // Taken by value because the ending is cut off below: "A.prefab.json" is loaded as "A.prefab".
    // Files with none of the endings below are passed over.
    for (std::string address : Content::Get().List()) {
        if (address.ends_with(".json")) address.resize(address.size() - 5);
        // Caught file by file, so one broken file is reported and the rest are still tried.
        try {
            if (address.ends_with(".prefab") || address.ends_with(".scene")) Assets::LoadNow<Template>(address);
            if (address.ends_with(".asset")) Assets::LoadNow<DataAsset>(address);
            if (address.ends_with(".skeleton")) Assets::LoadNow<SkeletonData>(address);
            if (address.ends_with(".clip")) Assets::LoadNow<AnimationClip>(address);
            if (address.ends_with(".svg")) Assets::LoadNow<Sprite>(address);
            if (address.ends_with(".ogg")) Assets::LoadNow<AudioClip>(address);
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(CampaignTest, RowsHaveWhatTheirClassesNeedAndEveryClassIsUsed) {
    Launch();
    Inspector inspector;
    // Gathers distinct patterns over all levels, for the count at the end.
    std::set<SpawnEnemiesPattern> formations;
    for (const LevelRow& level : Sheets().Levels) {
        ClassAt<LevelController>(level.PrefabAddr);
        Assets::LoadNow<Template>(level.IconAddr);
        inspector.Visit(*level.Core);
        for (const LevelWave& group : level) {
            inspector.Visit(*group.Zombie);
            formations.insert(group.SpawnPattern);
        }
    }
    for (const PerkRow& perk : Sheets().Perks) inspector.Visit(perk);
    // These effects are named by constants in the code, so the walk through levels and perks need
    // not come upon them.
    for (const char* id : {Constants::CHARGE_BULLET_FX, Constants::AERO_CANNON_SHOT_FX, Constants::TRAIN_KNOCKBACK_FX})
        inspector.Visit(Sheets().Effects.At(id));
    Inspector::VisitVisual(TravuneAddr::VFX_STUN);
    Assets::LoadNow<UI::PerkTierResource>("UI/PerkTierResource.asset")->CheckCovers(Sheets());

    EXPECT_EQ(formations.size(), 4u) << "pins shipped content: the levels use every formation";
    std::istringstream wanted(R"(
        BasicZombie BigZombie BlockingZombie ExplodingZombie MiniSummonZombie SplitZombie EnemyNoAnim
        NewBlockingBossEnemy NewExplodingEnemy NewFastEnemy NewMiniSplitEnemy NewSplitBossEnemy NewSplitEnemy
        NewMiniSplittingBossEnemy NewStrongEliteEnemy Summon Split BossSplit
        BasicGun AeroCannon CityShooter DiskGun FlameGun Rocket Trap ZombieBasicWeapon ZombieStunWeapon
        BigBossEnemyWeapon NewEnemyBasicWeapon NewExplosionWeapon NewEnemyStunWeapon NewSplittingBossWeapon
        Disk ExplosionBullet Flame Log MachineGunBullet TrapBullet BaseZombieBullet ExplodingZombieBullet
        ZombieStunBullet DistanceZombieBullet SummonerBullet NewEnemyStunBullet SplittingBossLaser
        Explode LogKnockback StunAllCarriages NewStunAllCarriages AeroCannonShotVFX BulletIncrease ChargeBullet ShieldHit
    )");
    // Reads word by word, so the line breaks in the list do not matter. The check goes one way: a
    // class that is met but not listed passes.
    for (std::string name; wanted >> name;)
        EXPECT_TRUE(inspector.classes.contains(name))
            << "pins shipped content: its rows bring in each of these classes, and none brings in " << name;
}

// A lost battle pays by the wave, and a won one pays in full only when the gold is a multiple of the waves.
TEST_F(CampaignTest, EachLevelPaysInFull) {
    Launch();
    for (const LevelRow& level : Sheets().Levels) {
        const auto waves = static_cast<int>(Utilities::GetWaves(level).size());
        // Asks for the reward of a battle that got through every wave. 1000 gold over 8 waves
        // comes to 125 each, while 7 waves do not divide it evenly.
        EXPECT_EQ(Utilities::GetRewards(level, waves), level.Rewards) << level.Name << " has " << waves << " waves";
    }
}

/// The campaign that ships: the levels at the head of the sheet.
constexpr int ShippedLevels = 6;

// Each level of the shipped campaign brings an enemy that none before it sends, and each after the first ends with a
// boss. A level that an author adds after them is free to do otherwise.
TEST_F(CampaignTest, EachShippedLevelBringsSomethingNewAndTheLaterOnesEndWithABoss) {
    Launch();
    // Fatal, because the loop below indexes this many rows.
    ASSERT_GE(Sheets().Levels.Count(), ShippedLevels)
        << "pins shipped content: the campaign's " << ShippedLevels << " levels, which lead the sheet";
    // Kept across the levels, so an enemy counts as new just once in the campaign.
    Names met;
    for (int index = 0; index < ShippedLevels; ++index) {
        const LevelRow& level = Sheets().Levels[index];
        SCOPED_TRACE(fmt::format("pins shipped content: level {} of the campaign, {}", index + 1, level.Name));
        const std::vector<std::string> waves = Utilities::GetWaves(level);
        bool bringsNew = false, endsWithBoss = false;
        for (const LevelWave& group : level) {
            // The insert runs for every group, even after a new enemy is found, so that later
            // levels are compared with all that came before.
            bringsNew |= met.insert(group.Zombie.Id).second;
            // Several groups can share the last wave's id; one boss among them is enough.
            endsWithBoss |= group.WaveId == waves.back() && group.Zombie->CharacterTypes == CharacterTypes::BOSS_ZOMBIE;
        }
        EXPECT_TRUE(bringsNew);
        // Works both ways: the first level must not end with a boss, and each later one must.
        EXPECT_EQ(endsWithBoss, index > 0);
    }
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
