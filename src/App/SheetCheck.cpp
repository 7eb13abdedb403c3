#include "App/SheetCheck.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "App/TemplateCheck.h"
#include "GameData/Scripts/Container/SheetContainer.h"
#include "GameData/Scripts/Schemas/NamedRows.h"
#include "Platform/Assets/Content.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Sheets/SheetBook.h"
#include "Scripts/Game/Characters/Core/CoreCity.h"
#include "Scripts/Game/Characters/Enemies/EnemyConduct.h"
#include "Scripts/Game/Characters/Enemies/Zombies.h"
#include "Scripts/Game/Characters/Train/Carriage.h"
#include "Scripts/Game/Effects/Knockback.h"
#include "Scripts/Game/Effects/Stun.h"
#include "Scripts/Game/ExpDrop/ExpController.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/PerkSelecter.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Game/PathPerks/Zones.h"
#include "Scripts/Game/Skills/Split.h"
#include "Scripts/Game/Skills/Summon.h"
#include "Scripts/Game/TargetingStrategy/GridController.h"
#include "Scripts/Game/Weapons/Weapon.h"
#include "Scripts/UI/Home/LevelAvatar.h"
#include "Scripts/UI/Perks/PerkCard.h"
#include "Scripts/UI/Perks/PerkTrainWagonView.h"

namespace App {
namespace {

using namespace Qorbel::Lumvark;
using namespace Qorbel::Lumvark::Gameplay;

/// One row, and what can be demanded of its cells.
struct RowCheck {
    std::string where;

    std::string Cell(std::string_view column) const { return fmt::format("{}, column {}", where, column); }

    void Require(bool holds, std::string_view column, std::string_view reason) const {
        CheckField(holds, Cell(column), reason);
    }

    void RequireStats(const StatTable& stats, std::initializer_list<StatTypes> needed) const {
        for (const StatTypes stat : needed)
            Require(stats.Get(stat) > 0, "BaseStats", fmt::format("{} must be above 0", EnumName(stat)));
    }

    template <class Load>
    auto Follow(std::string_view column, const std::string& address, Load load) const {
        Require(!address.empty(), column, "the address is missing");
        try {
            return load(address);
        } catch (const ContentError& error) {
            throw ContentError(fmt::format("{}: {}", Cell(column), error.what()));
        }
    }

    /// The template at the address, whose root must carry a `T`.
    template <class T>
    std::shared_ptr<const Template> RequirePrefab(std::string_view column, const std::string& address) const {
        return Follow(column, address,
                      [](const auto& at) { return Prefab<T>(Assets::LoadNow<Template>(at)).Source(); });
    }

    void AllowVisual(std::string_view column, const std::string& address) const {
        if (!address.empty()) RequirePrefab<ParticleSystem>(column, address);
    }
};

/// Whether a search on these layers can find the template's unit.
bool HasColliderOn(const Template& prefab, LayerMask layers) {
    return std::ranges::any_of(
        prefab.Prototype().GetComponentsInChildren<Collider>(Inactive::Include),
        [&](const Ref<Collider>& collider) { return (layers & (LayerMask{1} << collider->GetObject().Layer())) != 0; });
}

/// How far the colliders of the template's unit on these layers reach from its root, or nothing when it has none there.
std::optional<float> ExtentOn(const Template& prefab, LayerMask layers) {
    const SceneObject& root = prefab.Prototype();
    std::optional<float> extent;
    for (const Ref<Collider>& collider : root.GetComponentsInChildren<Collider>(Inactive::Include)) {
        if ((layers & (LayerMask{1} << collider->GetObject().Layer())) == 0) continue;
        const Physics::Shape shape = collider->WorldShape();
        extent = std::max(extent.value_or(0.f), glm::length(shape.center - Vec2(root.Position())) + shape.Reach());
    }
    return extent;
}

template <class... T>
bool CarriesAny(const Template& prefab) {
    return (static_cast<bool>(prefab.Prototype().GetComponent<T>()) || ...);
}

class SheetCheck {
public:
    void Run() {
        Bake();
        CheckField(sheets.Levels.Count() > 0, Where("Levels"), "there is no level");
        for (const CharacterRow& row : sheets.Characters) Check(row, At("Characters", row.Id));
        for (const WeaponRow& row : sheets.Weapons) Check(row, At("Weapons", row.Id));
        for (const ProjectileRow& row : sheets.Projectiles) Check(row, At("Projectiles", row.Id));
        for (const WeaponRow& row : sheets.Weapons)
            CheckAim(row, row.Projectiles, At("Weapons", row.Id).Cell("Projectiles"));
        for (const PerkRow& perk : sheets.Perks)
            if (perk.NewProjectile.IsExist())
                CheckAim(*perk.NewProjectile.Target, perk.NewProjectile.News,
                         At("Perks", perk.Id).Cell("NewProjectile.News"));
        for (const SkillRow& row : sheets.Skills) Check(row, At("Skills", row.Id));
        fullTrain = FullTrain();
        for (const LevelRow& row : sheets.Levels) Check(row, At("Levels", row.Id));
        for (const CharacterRow& row : sheets.Characters) CheckAskedAnimations(row, At("Characters", row.Id));
        CheckSplitsEnd();

        // Effect rows also serve the zones, with no template, so only those that get created are looked at.
        for (const PerkRow& perk : sheets.Perks)
            for (const auto& effect : perk.NewEffect.News) CheckEffect(effect.Id);
        CheckNamedRows();
        CheckPerkArt();
    }

private:
    /// A sheet that the container's file leaves out is read as empty. That may be meant, unless some row refers to it.
    void Bake() {
        std::vector<std::string> left;
        for (const std::string& name : sheets.SheetNames())
            if (!book->Texts().contains(name)) left.push_back(name);
        try {
            sheets.Bake(book->Texts());
        } catch (const ContentError& error) {
            if (left.empty()) throw;
            throw ContentError(fmt::format("{}.json: sheets: {} {} missing, and {}", book->Address(),
                                           fmt::join(left, ", "), left.size() == 1 ? "is" : "are", error.what()));
        }
    }

    std::string Where(const std::string& sheet) const {
        const auto text = book->Texts().find(sheet);
        return fmt::format("{}: sheet {}", text == book->Texts().end() ? book->Address() : text->second.file, sheet);
    }

    RowCheck At(const std::string& sheet, const std::string& id) const { return {Where(sheet) + ", row " + id}; }

    /// The sheet that holds rows of a type, and its name.
    template <class Row>
    std::pair<std::string, const Sheet<Row>&> SheetOf() const {
        if constexpr (std::is_same_v<Row, CharacterRow>) return {"Characters", sheets.Characters};
        else if constexpr (std::is_same_v<Row, WeaponRow>) return {"Weapons", sheets.Weapons};
        else if constexpr (std::is_same_v<Row, PerkRow>) return {"Perks", sheets.Perks};
        else return {"Effects", sheets.Effects};
    }

    /// The code takes each row that it names for one of a kind, and an effect of those for one that it makes.
    void CheckNamedRows() const {
        std::apply([&](const auto&... named) { (CheckNamed(named), ...); }, Data::NamedRows::All);
        for (const auto& [perk, weapon] : Data::NamedRows::Shooters)
            At("Perks", std::string(perk.Id))
                .Require(std::ranges::count(sheets.Perks.At(perk.Id).NewWeapon.News, weapon.Id,
                                            &SheetRef<WeaponRow>::Id) > 0,
                         "NewWeapon.News",
                         fmt::format("must bring {}, which the city puts in place once it has {}", weapon.Id, perk.Id));
        CheckTurretPlaces(sheets.Perks.At(Data::NamedRows::TurretPerk.Id), Data::NamedRows::Turret.Id);
    }

    /// The city puts as many turrets in place as it has bases for, and one more would fire at nothing from where it was
    /// made. Every level has the city that owns the perk.
    void CheckTurretPlaces(const PerkRow& perk, std::string_view turret) const {
        const auto each = std::ranges::count(perk.NewWeapon.News, turret, &SheetRef<WeaponRow>::Id);
        const CharacterRow& city = *perk.Owner;
        const auto prefab = Assets::LoadNow<Template>(city.PrefabAddr);
        const size_t places = prefab->Prototype().GetComponent<CoreCity>()->TurretPlaces();
        At("Perks", perk.Id)
            .Require(std::cmp_less_equal(int64_t{perk.MaxCount} * each, places), "MaxCount",
                     fmt::format("it may be taken {}, and brings {} {} each time, but {}{}, the template of {}, has {} "
                                 "in CoreCity.shooterBases, and the city puts no more in place: any beyond {} would "
                                 "stay where it was made and fire at nothing",
                                 perk.MaxCount == 1 ? "once" : fmt::format("{} times", perk.MaxCount), each, turret,
                                 city.PrefabAddr, prefab->OriginOf(prefab->Prototype()), city.Id, places, places));
    }

    template <class Row, class Kind>
    void CheckNamed(const Data::NamedRow<Row, Kind>& named) const {
        const auto [sheet, rows] = SheetOf<Row>();
        const RowCheck row = At(sheet, std::string(named.Id));
        const Row* found = rows.Find(named.Id);
        row.Require(found != nullptr, "Id", fmt::format("the game needs a row with this id, for {}", named.For));
        if constexpr (!std::is_same_v<Kind, AnyRow>)
            row.Require(Kind::Admits(*found), Kind::Column,
                        fmt::format("the game takes it for {}, for {}", Kind::Name, named.For));
        if constexpr (std::is_same_v<Kind, Data::Kinds::MadeEffect>) CheckEffect(std::string(named.Id));
        if constexpr (std::is_same_v<Kind, Data::Kinds::CityPerk>) CheckTakenInEachLevel(*found, row, named.For);
    }

    /// A perk of the city is offered in every level, and only the unit whose row is its Owner takes it: in a level with
    /// another city, a pick of it would do nothing.
    void CheckTakenInEachLevel(const PerkRow& perk, const RowCheck& row, std::string_view forWhat) const {
        for (const LevelRow& level : sheets.Levels)
            row.Require(level.Core.Id == perk.Owner.Id, "Owner",
                        fmt::format("{} is not the city of {}, which is {} ({}), and a city takes only the perks "
                                    "whose Owner it is: a pick of it in {} would not bring {}",
                                    perk.Owner.Id, level.Id, level.Core.Id, At("Levels", level.Id).Cell("Core"),
                                    level.Id, forWhat));
    }

    const EffectRow& EffectNamed(const std::string& id) const {
        At("Effects", id).Require(sheets.Effects.Find(id) != nullptr, "Id", "the game needs a row with this id");
        return sheets.Effects.At(id);
    }

    static void Check(const CharacterRow& unit, const RowCheck& row) {
        row.AllowVisual("TakeDmgVFXAddr", unit.TakeDmgVFXAddr);
        row.AllowVisual("DieVFXAddr", unit.DieVFXAddr);
        if (unit.IsEnemy()) {
            const auto prefab = row.RequirePrefab<Character>("PrefabAddr", unit.PrefabAddr);
            row.Require(!CarriesAny<CoreCity, Carriage>(*prefab), "PrefabAddr",
                        unit.PrefabAddr + prefab->Origin() + " is not an enemy");
            // The player's weapons search for enemies only on these layers: one that no search finds is never hit, and
            // its level never ends.
            row.Require(HasColliderOn(*prefab, MaskOf(Layers::ZOMBIES) | MaskOf(Layers::BOSSES)), "PrefabAddr",
                        fmt::format("{}{} has no collider on the layer {} or {}, where the train looks for enemies",
                                    unit.PrefabAddr, prefab->Origin(), Layers::ZOMBIES, Layers::BOSSES));
            row.RequireStats(unit.BaseStats, {HP, MOVE_SPEED});
        } else if (unit.CharacterTypes == CharacterTypes::CORE) {
            row.RequirePrefab<CoreCity>("PrefabAddr", unit.PrefabAddr);
            row.RequireStats(unit.BaseStats, {HP});
        } else {
            row.RequirePrefab<Carriage>("PrefabAddr", unit.PrefabAddr);
        }
    }

    /// An enemy plays the animations that its weapons and skills ask for, and one that its skeleton lacks ends every
    /// such attack or cast in an error. Looked at once all the templates have passed.
    static void CheckAskedAnimations(const CharacterRow& unit, const RowCheck& row) {
        if (!unit.IsEnemy()) return;
        const auto prefab = Assets::LoadNow<Template>(unit.PrefabAddr);
        const Ref<Character> enemy = prefab->Prototype().GetComponent<Character>();
        const Ref<SkeletonAnimation> anim = enemy->Anim();
        if (!anim) return;
        const auto require = [&](std::string_view column, const std::string& id, std::string_view asked) {
            row.Require(asked.empty() || anim->HasAnimation(asked), column,
                        fmt::format("{}{}: {} has no animation \"{}\", which {} asks for", unit.PrefabAddr,
                                    prefab->Origin(), anim->SkeletonFile(), asked, id));
        };
        if (const EnemyConduct* conduct = enemy->Conduct()) {
            if (conduct->PlaysAttacks())
                for (const auto& weapon : unit.Weapons)
                    require("Weapons", weapon->Id, AskedBy<Weapon>(weapon->PrefabAddr));
            // A skill kept for the death is made only by a splitting enemy as it dies, and those play no casts.
            if (conduct->PlaysCasts())
                for (const auto& skill : unit.Skills)
                    if (skill->ActiveTime != Global::SkillActiveTime::ON_CHARACTER_DEATH)
                        require("Skills", skill->Id, AskedBy<Skill>(skill->PrefabAddr));
        }
        // The train's bumper makes whatever it pushes flinch, and an exploding zombie flinches when it is hit.
        if (HasColliderOn(*prefab, MaskOf(Layers::ZOMBIES)) || CarriesAny<ExplodingZombie>(*prefab))
            require("PrefabAddr", "a flinch", AnimNames::TAKE_DMG);
    }

    /// A minion that a death skill of a unit brings in: at once when the unit is made, for a skill that is not kept for
    /// its death, or as it dies, for a unit whose death makes its skills.
    struct Split {
        const CharacterRow* unit;
        const SkillRow* skill;
        const CharacterRow* minion;
        std::string_view when;
    };

    static std::vector<Split> SplitsOf(const CharacterRow& unit) {
        const bool asItDies =
            Assets::LoadNow<Template>(unit.PrefabAddr)->Prototype().GetComponent<Character>()->SplitsAsItDies();
        std::vector<Split> splits;
        for (const auto& skill : unit.Skills) {
            const bool atOnce = skill->ActiveTime != Global::SkillActiveTime::ON_CHARACTER_DEATH;
            if ((atOnce || asItDies) && CarriesAny<DeathSkill>(*Assets::LoadNow<Template>(skill->PrefabAddr)))
                for (const auto& minion : skill->NewCharacter.News)
                    splits.push_back({&unit, &*skill, &*minion, atOnce ? "as it is made" : "as it dies"});
        }
        return splits;
    }

    /// A unit whose splits make it again splits for as long as it is killed, and its wave never ends. A chain of splits
    /// that ends is played out. Only enemies are made by skills, so only they can be made again.
    void CheckSplitsEnd() const {
        std::set<const CharacterRow*> ended;
        std::vector<Split> path;
        for (const CharacterRow& unit : sheets.Characters)
            if (unit.IsEnemy() && !ended.contains(&unit)) FollowSplits(unit, path, ended);
    }

    void FollowSplits(const CharacterRow& unit, std::vector<Split>& path, std::set<const CharacterRow*>& ended) const {
        for (const Split& split : SplitsOf(unit)) {
            path.push_back(split);
            const auto start = std::ranges::find(path, split.minion, &Split::unit);
            if (start != path.end()) {
                std::vector<std::string> steps;
                for (const Split& step : std::ranges::subrange(start, path.end()))
                    steps.push_back(fmt::format("{} makes {} {}", step.unit->Id, step.minion->Id, step.when));
                At("Skills", split.skill->Id)
                    .Require(false, "NewCharacter.News",
                             fmt::format("{}, and so on without end", fmt::join(steps, ", ")));
            }
            if (!ended.contains(split.minion)) FollowSplits(*split.minion, path, ended);
            path.pop_back();
        }
        ended.insert(&unit);
    }

    /// What the weapon or skill at the root of a template, which has been looked at already, asks its owner to play.
    template <class T>
    static std::string_view AskedBy(const std::string& address) {
        return Assets::LoadNow<Template>(address)->Prototype().GetComponent<T>()->AskedAnimation();
    }

    static void Check(const WeaponRow& weapon, const RowCheck& row) {
        row.RequirePrefab<Weapon>("PrefabAddr", weapon.PrefabAddr);
        row.Follow("ProjectilePatternAddr", weapon.ProjectilePatternAddr, Assets::LoadNow<IProjectilePattern>);
        row.Require(!weapon.Projectiles.empty(), "Projectiles", "the weapon fires nothing");
    }

    void Check(const ProjectileRow& projectile, const RowCheck& row) const {
        row.RequirePrefab<Projectile>("PrefabAddr", projectile.PrefabAddr);
        row.AllowVisual("HitVFXAddr", projectile.HitVFXAddr);
        for (const auto& effect : projectile.Effects) CheckEffect(effect.Id);
    }

    /// A weapon sends out what it fires along a direction or at a unit, and a projectile whose class is not set up so
    /// does nothing: it stays where it was made. Looked at once the templates of both have passed.
    void CheckAim(const WeaponRow& weapon, const std::vector<SheetRef<ProjectileRow>>& projectiles,
                  const std::string& cell) const {
        const auto weaponPrefab = Assets::LoadNow<Template>(weapon.PrefabAddr);
        const Weapon& sender = *weaponPrefab->Prototype().GetComponent<Weapon>();
        const std::string_view aim = sender.Sends() == Aim::Along ? "along a direction" : "at a unit";
        for (const auto& projectile : projectiles) {
            const auto prefab = Assets::LoadNow<Template>(projectile->PrefabAddr);
            const Projectile& sent = *prefab->Prototype().GetComponent<Projectile>();
            CheckField(
                sent.Takes(sender.Sends()), cell,
                fmt::format("{} is {} ({}{}, as {} has it), which does nothing when it is sent {}, as {} "
                            "({}{}, as {} has it) sends it",
                            projectile->Id, WithArticle(SimpleTypeName(typeid(sent))), projectile->PrefabAddr,
                            prefab->OriginOf(prefab->Prototype()), At("Projectiles", projectile->Id).Cell("PrefabAddr"),
                            aim, WithArticle(SimpleTypeName(typeid(sender))), weapon.PrefabAddr,
                            weaponPrefab->OriginOf(weaponPrefab->Prototype()),
                            At("Weapons", weapon.Id).Cell("PrefabAddr")));
        }
    }

    static void Check(const SkillRow& skill, const RowCheck& row) {
        const auto prefab = row.RequirePrefab<Skill>("PrefabAddr", skill.PrefabAddr);
        if (CarriesAny<Summon>(*prefab)) row.RequireStats(skill.BaseStats, {ATK_RANGE, COOLDOWN});
    }

    void CheckEffect(const std::string& id) const {
        const EffectRow& effect = EffectNamed(id);
        const RowCheck row = At("Effects", id);
        const auto prefab = row.RequirePrefab<Effect>("PrefabAddr", effect.PrefabAddr);
        if (CarriesAny<LogKnockback, TrainKnockback>(*prefab))
            row.RequireStats(effect.BaseStats, {MOVE_SPEED, DURATION});
        if (CarriesAny<StunAllCarriages, NewStunAllCarriages>(*prefab)) row.RequireStats(effect.BaseStats, {DURATION});
    }

    /// A perk's frame and icon, and a new wagon's picture, are found where the perk popup's views look for them.
    /// Templates come before the scenes, which may extend them, so that a mistake is named where it is written.
    void CheckPerkArt() const {
        for (const char* kind : {".prefab.json", ".scene.json"})
            for (const std::string& file : Content::Get().List())
                if (file.ends_with(kind)) CheckPerkArt(file);
    }

    void CheckPerkArt(const std::string& file) const {
        const auto loaded = Assets::LoadNow<Template>(std::filesystem::path(file).replace_extension());
        const SceneObject& root = loaded->Prototype();
        // Each view is asked only for what it reads, and a gap is named by the view, the resource and the entry, with
        // the row whose text found none.
        const auto covers = [&](const UI::PerkTierResource& resource, std::string_view view, UI::PerkArtUse use) {
            try {
                resource.CheckCovers(sheets, use);
            } catch (const UI::MissingPerkArt& gap) {
                throw ContentError(fmt::format("{}: {}.resource: {}, as {} reads it", file, view, gap.what(),
                                               At(gap.sheet, gap.id).Cell(gap.column)));
            } catch (const ContentError& error) {
                throw ContentError(fmt::format("{}: {}.resource: {}", file, view, error.what()));
            }
        };
        for (const auto& card : root.GetComponentsInChildren<UI::PerkCard>(Inactive::Include))
            covers(card->Resource(), "PerkCard", UI::PerkArtUse::Cards);
        for (const auto& strip : root.GetComponentsInChildren<UI::PerkTrainWagonView>(Inactive::Include))
            covers(strip->Resource(), "PerkTrainWagonView", UI::PerkArtUse::Strip);
    }

    /// A weapon on the player's side that looks for the densest crowd, which takes the level's grid, or null. Any wagon
    /// may come in any level. An enemy's weapon, or a skill, that names CROWDED gets no strategy and never reads the
    /// grid.
    const WeaponRow* AimingAtCrowds() const {
        const auto crowded = [](const auto& weapon) {
            return weapon->TargetStrategy == Global::TargetStrategy::CROWDED;
        };
        for (const CharacterRow& unit : sheets.Characters)
            if (!unit.IsEnemy())
                if (const auto found = std::ranges::find_if(unit.Weapons, crowded); found != unit.Weapons.end())
                    return &**found;
        for (const PerkRow& perk : sheets.Perks)
            if (const auto found = std::ranges::find_if(perk.NewWeapon.News, crowded);
                found != perk.NewWeapon.News.end())
                return &**found;
        return nullptr;
    }

    /// The train that any level may field: the kinds of wagon that perks bring, their weapons, and how many there can
    /// be at most. A perk's wagons are all started at once, and the cap is looked at only as each is started.
    struct Train {
        std::vector<const CharacterRow*> wagons;
        int most = 0;
        /// The longest range of a weapon that a wagon carries, or is given by a perk, and that weapon.
        float range = 0;
        const WeaponRow* longest = nullptr;
    };

    /// What a unit's row or a perk for it gives it to fire with.
    std::vector<const WeaponRow*> WeaponsOf(const CharacterRow& unit) const {
        std::vector<const WeaponRow*> weapons;
        for (const auto& weapon : unit.Weapons) weapons.push_back(&*weapon);
        for (const PerkRow& perk : sheets.Perks)
            if (perk.Owner.Id == unit.Id)
                for (const auto& weapon : perk.NewWeapon.News) weapons.push_back(&*weapon);
        return weapons;
    }

    Train FullTrain() const {
        Train train;
        size_t together = 0;
        for (const PerkRow& perk : sheets.Perks) {
            if (!PerkSelecter::IsSpawnCarriagePerk(perk) || perk.NewCharacter.News.empty()) continue;
            together = std::max(together, perk.NewCharacter.News.size());
            for (const auto& wagon : perk.NewCharacter.News)
                if (std::ranges::count(train.wagons, &*wagon) == 0) train.wagons.push_back(&*wagon);
        }
        train.most = together == 0 ? 0 : Global::Constants::MAX_CARRIAGES + static_cast<int>(together);
        for (const CharacterRow* wagon : train.wagons)
            for (const WeaponRow* weapon : WeaponsOf(*wagon))
                if (const float range = weapon->BaseStats.Get(ATK_RANGE); !train.longest || range > train.range)
                    train.range = range, train.longest = weapon;
        return train;
    }

    /// A level's track under a full train: where it holds the point that an enemy's weapon searches from, and how far
    /// out the train and the city hit.
    struct Field {
        const LevelRow* level;
        float radius = 0;
        int wagons = 0;
        /// How far the smallest wagon, and the city, can be found beyond their middles.
        float wagonExtent = 0, cityExtent = 0;
        /// From the city, of the farthest weapon of the train or the city, which `farthest` names.
        float reach = 0;
        std::string farthest;

        /// How far from the city a full train holds that point for a weapon of that range, before the city is in its
        /// reach: where the arc of the track in its reach spans the gap between two wagons, so that one always is.
        /// None when it comes to the city, which it then fights, so that the battle ends one way or the other.
        std::optional<float> HeldAt(float range) const {
            if (wagons == 0) return std::nullopt;
            const float half = Pi / static_cast<float>(wagons), inReach = range + wagonExtent;
            const float across = radius * std::sin(half);
            if (inReach < across) return std::nullopt;  // it passes between two wagons
            const float held = radius * std::cos(half) + std::sqrt(inReach * inReach - across * across);
            return held > range + cityExtent ? std::optional(held) : std::nullopt;
        }
    };

    /// None when no wagon of the train can be found, so that any train leaves gaps, or when the level has no track.
    std::optional<Field> FieldOf(const LevelRow& level, const LevelController& controller) const {
        const CirclePathSettings* track = controller.Track();
        if (!track) return std::nullopt;
        Field field{.level = &level, .radius = track->radius, .wagons = fullTrain.most};
        std::optional<float> wagonExtent;
        for (const CharacterRow* wagon : fullTrain.wagons) {
            const auto extent = ExtentOn(*Assets::LoadNow<Template>(wagon->PrefabAddr), MaskOf(Layers::CARRIAGE));
            if (!extent) return std::nullopt;
            wagonExtent = std::min(wagonExtent.value_or(*extent), *extent);
        }
        field.wagonExtent = wagonExtent.value_or(0);
        const CharacterRow& city = *level.Core;
        field.cityExtent = ExtentOn(*Assets::LoadNow<Template>(city.PrefabAddr), MaskOf(Layers::CORE)).value_or(0);
        field.reach = track->radius + fullTrain.range;
        if (fullTrain.longest) field.farthest = fullTrain.longest->Id + " from the track";
        for (const WeaponRow* weapon : WeaponsOf(city))
            if (const float range = weapon->BaseStats.Get(ATK_RANGE); range > field.reach)
                field.reach = range, field.farthest = weapon->Id + " from the city";
        return field;
    }

    /// How far from the city an enemy's middle is when the point that it searches from, `offset` from its middle, is
    /// `at` from the city. It walks straight at the city from the side `from`; from any side, the offset may point at
    /// the city.
    static float MiddleAt(Vec2 offset, std::optional<Vec2> from, float at) {
        const float along = from ? glm::dot(*from, offset) : -glm::length(offset);
        return -along + std::sqrt(std::max(0.f, along * along - SqrLength(offset) + at * at));
    }

    /// An enemy walks at the city until the shortest-ranged of its weapons finds a target, a wagon or the city, and
    /// stands while it has one. The wagons never die, so a full train may hold it out of the city's reach. If no weapon
    /// of the train reaches it there, at its row's range, it is never hit, and its wave never ends.
    void CheckReach(const LevelRow& level, const RowCheck& row, const LevelController& controller) const {
        const std::optional<Field> field = FieldOf(level, controller);
        if (!field) return;
        const Vec2 centre(controller.Track()->center);
        const Ref<Spawner> spawner = controller.Spawner();
        for (const LevelWave& group : level) {
            std::optional<Vec2> from;
            if (group.SpawnPattern != Global::SpawnEnemiesPattern::RANDOM && spawner)
                from = Normalized(Vec2(spawner->GetAnchorPosition(group.SpawnAnchor)) - centre);
            for (const CharacterRow* unit : MadeFrom(*group.Zombie))
                CheckReach(*field, *unit, group, from, {row.where + ", wave " + group.WaveId});
        }
    }

    void CheckReach(const Field& field, const CharacterRow& unit, const LevelWave& group, std::optional<Vec2> from,
                    const RowCheck& wave) const {
        const WeaponRow* shortest = nullptr;
        float range = 0, baseRange = 0;
        for (const auto& weapon : unit.Weapons) {
            const float base = weapon->BaseStats.Get(ATK_RANGE);
            const float boosted =
                WithBonuses(base, group.ModifyFlatStats.Get(ATK_RANGE), group.ModifyMultiplierStats.Get(ATK_RANGE));
            if (!shortest || boosted < range) shortest = &*weapon, range = boosted, baseRange = base;
        }
        if (!shortest) return;
        const auto prefab = Assets::LoadNow<Template>(unit.PrefabAddr);
        const Character& enemy = *prefab->Prototype().GetComponent<Character>();
        const auto mount =
            Assets::LoadNow<Template>(shortest->PrefabAddr)->Prototype().GetComponent<Weapon>()->MountPoint(enemy);
        if (!mount) return;  // it searches from where it was made, far from the train
        // Where its middle stands, when the train holds it out of the city's reach.
        const auto middle = [&](float searchRange) -> std::optional<float> {
            const std::optional<float> held = field.HeldAt(searchRange);
            return held ? std::optional(MiddleAt(Vec2(*mount), from, *held)) : std::nullopt;
        };
        // Its template may be what was changed.
        const std::string offMiddle = *mount == Vec3{0}
                                          ? ""
                                          : fmt::format(", whose {} searches from ({}, {}) off its middle in {},",
                                                        shortest->Id, mount->x, mount->y, unit.PrefabAddr);
        const float hit = field.reach + ExtentOn(*prefab, MaskOf(Layers::ZOMBIES) | MaskOf(Layers::BOSSES)).value_or(0);
        const auto hidden = [&](float searchRange) { return middle(searchRange).value_or(0) > hit; };
        const auto why = [&](float searchRange) {
            return fmt::format(
                "{}{} stops {:.2f} from the city on the track of {}, where a full train of {} always has a wagon "
                "in the reach of {}, but no weapon of the train hits it farther out than {:.2f} ({}): it is never hit",
                unit.Id, offMiddle, *middle(searchRange), field.level->PrefabAddr, field.wagons, shortest->Id, hit,
                field.farthest);
        };
        if (hidden(baseRange))
            At("Weapons", shortest->Id)
                .Require(false, "BaseStats", fmt::format("ATK_RANGE={}: {}", baseRange, why(baseRange)));
        if (hidden(range))
            wave.Require(false,
                         group.ModifyMultiplierStats.Has(ATK_RANGE) ? "ModifyMultiplierStats" : "ModifyFlatStats",
                         fmt::format("ATK_RANGE of {} made {}: {}", baseRange, range, why(range)));
    }

    /// A zone perk is offered in every level, until it has been taken MaxCount times, and all that a pick does is
    /// switch on one more of the level's zones for it. One that finds none left does nothing, unless the perk has an
    /// owner, who takes it too.
    void CheckZones(const LevelRow& level, const Template& prefab) const {
        const LevelController& controller = *prefab.Prototype().GetComponent<LevelController>();
        for (const PerkRow& perk : sheets.Perks) {
            if (perk.PerkTarget != PerkTarget::PATH || perk.Owner || !PerkSelecter::IsDrawn(perk.Tier)) continue;
            const PathPerkObjs* entry = controller.ZonesOf(perk.Id);
            const size_t zones = entry ? entry->PicksLeft() : 0;
            if (std::cmp_greater_equal(zones, perk.MaxCount)) continue;
            // What the level holds as a whole may be what is wrong, and is named first.
            CheckTemplate(prefab);
            std::vector<std::string> on;
            if (entry)
                for (const Ref<SceneObject>& zone : entry->perkObjects)
                    if (zone->IsActive()) on.push_back(Named(prefab, *zone));
            std::string lacking =
                fmt::format("{}{}, the template of {}, has {} for {} in LevelController.pathPerkObjs", level.PrefabAddr,
                            prefab.OriginOf(prefab.Prototype()), level.Id,
                            zones == 0 ? "no zone" : fmt::format("{} zone{}", zones, zones == 1 ? "" : "s"), perk.Id);
            if (!on.empty())
                lacking += fmt::format(" that a pick can switch on, as {} {} on from the start", fmt::join(on, ", "),
                                       on.size() == 1 ? "is" : "are");
            const RowCheck row = At("Perks", perk.Id);
            if (zones == 0) row.Require(false, "Id", lacking + ", so a pick of it would switch on nothing");
            row.Require(false, "MaxCount",
                        fmt::format("{} picks, but {}, so any pick beyond {} would switch on nothing", perk.MaxCount,
                                    lacking, zones));
        }
    }

    /// A unit and the units that its skills bring in, which take its wave's bonuses.
    std::vector<const CharacterRow*> MadeFrom(const CharacterRow& unit) const {
        std::vector<const CharacterRow*> made{&unit};
        for (size_t next = 0; next < made.size(); ++next) {
            std::vector<const CharacterRow*> minions;
            for (const Split& split : SplitsOf(*made[next])) minions.push_back(split.minion);
            for (const auto& skill : made[next]->Skills)
                if (skill->ActiveTime != Global::SkillActiveTime::ON_CHARACTER_DEATH &&
                    CarriesAny<Summon>(*Assets::LoadNow<Template>(skill->PrefabAddr)))
                    for (const auto& minion : skill->NewCharacter.News) minions.push_back(&*minion);
            for (const CharacterRow* minion : minions)
                if (std::ranges::count(made, minion) == 0) made.push_back(minion);
        }
        return made;
    }

    void Check(const LevelRow& level, const RowCheck& row) const {
        row.RequirePrefab<UI::LevelAvatar>("IconAddr", level.IconAddr);
        row.Require(static_cast<bool>(level.Core), "Core", "the level needs a city");
        for (const LevelWave& group : level) Check(group, {row.where + ", wave " + group.WaveId});

        const auto prefab = row.RequirePrefab<LevelController>("PrefabAddr", level.PrefabAddr);
        const SceneObject& field = prefab->Prototype();
        row.Require(static_cast<bool>(field.GetComponentInChildren<ExpController>(Inactive::Include)), "PrefabAddr",
                    level.PrefabAddr + prefab->Origin() + " has no ExpController");
        if (const WeaponRow* crowds = AimingAtCrowds(); crowds && !field.GetComponent<LevelController>()->Grid())
            row.Require(false, "PrefabAddr",
                        fmt::format("{}{}: the LevelController has no grid, and {} aims at CROWDED", level.PrefabAddr,
                                    prefab->Origin(), At("Weapons", crowds->Id).Cell("TargetStrategy")));
        CheckReach(level, row, *field.GetComponent<LevelController>());
        CheckZones(level, *prefab);
        for (const auto& zone : field.GetComponentsInChildren<PathPerks::BuffZone>(Inactive::Include)) {
            const EffectRow* effect = sheets.Effects.Find(zone->EffectId());
            row.Require(
                effect != nullptr, "PrefabAddr",
                fmt::format("{}: the BuffZone of {} names the effect \"{}\", which Sheets/Effects.csv has no row for",
                            level.PrefabAddr, Named(*prefab, zone->GetObject()), zone->EffectId()));
            At("Effects", zone->EffectId()).RequireStats(effect->BaseStats, {DURATION, DEAL_INTERVAL});
        }
    }

    // An enemy with no health cannot die, and one with no speed never comes within reach: its wave would not end.
    static void Check(const LevelWave& group, const RowCheck& row) {
        row.Require(static_cast<bool>(group.Zombie), "Zombie", "the group needs an enemy");
        for (const StatTypes stat : {HP, MOVE_SPEED}) {
            const float base = group.Zombie->BaseStats.Get(stat), flat = group.ModifyFlatStats.Get(stat);
            row.Require(WithBonuses(base, flat, group.ModifyMultiplierStats.Get(stat)) > 0,
                        base + flat > 0 ? "ModifyMultiplierStats" : "ModifyFlatStats",
                        fmt::format("leaves the enemy no {}", EnumName(stat)));
        }
    }

    std::shared_ptr<SheetBook> book = Assets::LoadNow<SheetBook>(Global::TravuneAddr::SHEET_CONTAINER);
    /// Logs nothing: its first mistake, which says how many more there are, is the program's own line.
    Data::SheetContainer sheets;
    Train fullTrain;
};

}  // namespace

void CheckSheets() { SheetCheck().Run(); }

}  // namespace App
