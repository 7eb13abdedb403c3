/*
 * Tests what happens to units in a running battle: how perks, cards and level modifiers make up
 * their stats, how hits are accepted, how enemies attack, and what the core shows. Each test
 * changes the standard content first, then calls `Start`, then places units or chooses perks and
 * lets time run. Expected numbers follow from that content, mainly a core with 1000 health,
 * bullets and blows of 10 damage, and a zombie that walks 1 unit a second. Changing those rows
 * shifts the results here.
 */
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TextRenderer.h"
#include "Platform/Scene/World.h"
#include "Platform/UI/Image.h"
#include "Scripts/Game/BattleTest.h"
#include "Scripts/Game/Skills/Skill.h"

namespace Qorbel::Lumvark::Gameplay {
namespace {

using namespace testing;
using Platform::Ref;

class CountingSkill final : public Skill {
public:
    void Cast() override { ++casts; }
    int casts = 0;
};

class UnitsTest : public BattleTest {
protected:
    void AddPerk(const std::string& id, const std::string& owner, Cells cells = {}) {
        // Inserting does not overwrite, so a test can give its own Tier or MaxCount in `cells`.
        cells.insert({{"Owner", owner}, {"Tier", "NO1"}, {"MaxCount", "2"}});
        AddRow("Perks", id, cells);
    }
    /// What a bullet of that unit's first weapon would deal.
    float BulletDamage(Ref<Character> unit) {
        // Makes a real projectile through the factory, so that the stats include what the weapon
        // and its owner add. The unit must have a weapon, or `at` throws.
        const ProjectileRow& row = Sheets().Projectiles.At("BULLET");
        return Await(Factory::Current().CreateProjectile(row, unit->Weapons().at(0), Vec3{1, 0, 0}, Vec3{0}))
            ->GetStatValue(DMG);
    }
    template <class T>
    static Ref<T> OnCore(const std::string& path) {
        return Core()->GetObject().Find(path)->GetComponent<T>();
    }
};

TEST_F(UnitsTest, PerksApplyInOrderAndThenTheLevelsModifiersToTheStatsOfTheirOwnersKind) {
    AddLike("ZOMBIE", "SUBJECT", {{"BaseStats", "HP=100"}});
    AddPerk("FLAT", "SUBJECT", {{"ModifyFlatStats", "HP=20 DMG=5"}});
    AddPerk("SHARE", "SUBJECT", {{"ModifyMultiplierStats", "HP=0.5"}});
    Start();
    const auto statsAfter = [&](std::vector<std::string> perks) {
        // Spawned directly and not with `Place`, which passes no level modifiers. Each call makes
        // a new unit, so perks do not carry over from one case to the next.
        const Ref<Character> unit =
            Await(Level().Spawner()->SpawnCharacter(Sheets().Characters.At("SUBJECT"), {}, {{HP, 0.1f}}));
        for (const std::string& perk : perks) Await(unit->AddPerk(Sheets().Perks.At(perk)));
        return unit->CurStats();
    };
    // Order matters: (100 + 20) * 1.5 * 1.1 is 198, while (100 * 1.5 + 20) * 1.1 is 187. The
    // level's 10 percent comes last in both.
    EXPECT_FLOAT_EQ(statsAfter({"FLAT", "SHARE"}).Get(HP), 198);
    EXPECT_FLOAT_EQ(statsAfter({"SHARE", "FLAT"}).Get(HP), 187);
    // MaxCount is 2, so the third is refused: (100 + 20 + 20) * 1.1 is 154.
    EXPECT_FLOAT_EQ(statsAfter({"FLAT", "FLAT", "FLAT"}).Get(HP), 154) << "it can be taken twice";
    // Damage belongs to projectiles, so the DMG of the perk does not turn up among the unit's own
    // stats.
    EXPECT_FALSE(statsAfter({"FLAT"}).Has(DMG));
}

TEST_F(UnitsTest, CardsForAllWagonsCountOnceOnAWagonAndOnceOnTheCore) {
    // The core has no weapon in the standard content and needs one for its bullets to be measured.
    Set("CORE", {{"Weapons", "GUN"}});
    AddOwnedCard("ALL_WAGON", "DMG", 0.1f);
    AddOwnedCard("MACHINE_GUN", "DMG", 0.5f);
    Start();
    Choose("GUN_WAGON");
    // Shares add up before they multiply: 10 * (1 + 0.1 + 0.5) is 16, where compounding would give
    // 16.5. The core's gun gets only the card for all wagons, hence 11.
    EXPECT_FLOAT_EQ(BulletDamage(Level().Carriages().at(0)), 16);
    EXPECT_FLOAT_EQ(BulletDamage(Core()), 11);
}

TEST_F(UnitsTest, AWagonThatComesLaterGetsThePerksOfItsKindOnce) {
    AddPerk("TWIN", "CAR001",
            {{"ModifyFlatStats", "DMG=1"}, {"NewProjectile.Target", "GUN"}, {"NewProjectile.News", "BULLET"}});
    AddPerk("SECOND_GUN", "CAR001", {{"NewWeapon.News", "GUN"}});
    // Slow loads are tried too, because a perk must not be lost or doubled when a wagon takes many
    // frames to arrive.
    for (const int slowLoads : {0, 4}) {
        options.slowLoads = slowLoads;
        Start();
        // The first wagon receives the two middle perks while it stands there, the second finds
        // them already chosen. Both must end up alike: damage 10 + 1, two guns, and two
        // projectiles on each gun.
        for (const char* perk : {"GUN_WAGON", "SECOND_GUN", "TWIN", "GUN_WAGON"}) Choose(perk);
        ASSERT_EQ(Level().Carriages().size(), 2u);
        for (const Ref<Carriage>& wagon : Level().Carriages()) {
            EXPECT_FLOAT_EQ(BulletDamage(wagon), 11);
            EXPECT_EQ(wagon->Weapons().size(), 2u);
            for (const Ref<Weapon>& gun : wagon->Weapons()) EXPECT_EQ(gun->CurProjectiles().size(), 2u);
        }
        EXPECT_THAT(Core()->Perks(), IsEmpty());
    }
}

TEST_F(UnitsTest, HealthFallsOnlyForHitsThatTheGateAccepts) {
    Start();
    const Ref<Character> enemy = Place("DUMMY", {0, 3});
    const Heard<GameEvents::OnTakenDamage> numbers;
    // The same attacker strikes both targets, which shows that each target keeps its own wait. The
    // DUMMY has as much health as the core, so their losses can be compared directly.
    const DamageInfo hit{.Attacker = Make<CircleCollider>(), .Damage = 10, .Interval = 0.5f};
    const auto lostAfterHit = [&] {
        enemy->TakeDamage(hit);
        Core()->TakeDamage(hit);
        EXPECT_EQ(Core()->CurHp(), Hp(enemy));
        return 1000 - Hp(enemy);
    };
    EXPECT_EQ(lostAfterHit(), 10);
    EXPECT_EQ(lostAfterHit(), 10) << "in the same frame";
    // Just short of the interval of 0.5. The second spent paused must not count, so only the 0.1
    // after resuming brings the total to 0.55 and lets the next hit through.
    RunFor(0.45f);
    Game().PauseGame();
    RunFor(1);
    EXPECT_EQ(lostAfterHit(), 10) << "a pause does not count";
    Game().ResumeGame();
    RunFor(0.1f);
    EXPECT_EQ(lostAfterHit(), 20);
    // Two accepted hits on two targets. Refused hits post nothing.
    EXPECT_EQ(numbers.size(), 4u);

    Hit(enemy, 5);
    EXPECT_EQ(Hp(enemy), 975) << "another attacker has a wait of its own";
}

TEST_F(UnitsTest, AnEnemyWalksIntoRangeStrikesOnItsEventAndDiesOnce) {
    Start();
    const Ref<Character> zombie = Place("ZOMBIE", {3, 0});
    RunFor(1);
    EXPECT_THAT(zombie->Position(), IsNearPoint(2, 0));
    EXPECT_THAT(zombie->View()->GetTransform().Up(), IsNearPoint(1, 0)) << "its art faces down";
    // From 3 away at speed 1 the zombie reaches its stop at 0.8 after 2.2 seconds. Its blow comes
    // 0.1 later, at 2.3, and the clock now stands at 2.25.
    RunFor(1.25f);
    EXPECT_EQ(Core()->CurHp(), 1000) << "the blow is on its way";
    // At 4.45 seconds, blows have landed at about 2.3, 3.3 and 4.3, each for 10.
    RunFor(2.2f);
    EXPECT_EQ(Core()->CurHp(), 970);
    EXPECT_NEAR(zombie->Position().x, 0.8, 0.04);

    const Heard<GameEvents::OnZombieDied> deaths;
    Hit(zombie, 20);
    // A hit on a unit that is already dying must not post a second death or raise the kill count
    // again.
    Hit(zombie, 20);
    RunFor(2);
    EXPECT_FALSE(zombie);
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(Level().CurKilledEnemies(), 1);
}

TEST_F(UnitsTest, AnEnemysAttackDuringAPauseIsHeldOnceUntilPlayResumes) {
    AddTemplate("Zombie", Enemy("SplitZombie"));  // its attack loops five times a second
    Start();
    // Within the stopping distance of 0.8, so it attacks without walking.
    Place("ZOMBIE", {0.6f, 0});
    ASSERT_TRUE(RunUntil([] { return Core()->CurHp() < 1000; }));
    Game().PauseGame();
    // Long enough for about ten loops of the attack, yet after resuming only one held blow of 10
    // lands.
    RunFor(2.05f);
    EXPECT_EQ(Core()->CurHp(), 990);
    Game().ResumeGame();
    Step(3);
    EXPECT_EQ(Core()->CurHp(), 980);
}

TEST_F(UnitsTest, ASkillEventIsIgnoredBeforeTheFirstAttackAndHeldDuringAPause) {
    Start();
    const Ref<Character> zombie = Place("ZOMBIE", {2, 0});
    const Ref<CountingSkill> skill = Make<CountingSkill>();
    const auto cast = [&] {
        zombie->OnCastSkill({AnimNames::ATK2, skill});
        // The skill event comes 0.1 into its animation, so half a second is ample. The first call
        // ends while the zombie is still walking, before any attack.
        RunFor(0.5f);
        return skill->casts;
    };
    EXPECT_EQ(cast(), 0);
    ASSERT_TRUE(RunUntil([] { return Core()->CurHp() < 1000; }));
    EXPECT_EQ(cast(), 1);
    Game().PauseGame();
    // Two casts are asked for during the pause, but only one is held: the count goes from 1 to 2
    // after resuming.
    cast();
    EXPECT_EQ(cast(), 1);
    Game().ResumeGame();
    RunFor(1);
    EXPECT_EQ(skill->casts, 2);
}

TEST_F(UnitsTest, TheCoresMaximumCompoundsAndItsShieldGoesFirst) {
    // These rows have no modifier cells, so what the perks do depends on their ids.
    for (const char* id : {"PERK053", "PERK054", "PERK055"}) AddPerk(id, "CORE");
    AddOwnedCard("CITY", "HP", 0.2f);
    AddOwnedCard("CITY", "SHIELD", 0.025f);
    Start();
    const auto shieldAndHealth = [] { return Vec2{Core()->CurShield(), Core()->CurHp()}; };
    // The card raises health to 1000 * 1.2, and the shield is 0.025 of that maximum, not of the
    // base.
    EXPECT_THAT(shieldAndHealth(), IsNearPoint(30, 1200));
    Hit(Core(), 50);
    // The shield takes 30 of the 50 and health the remaining 20.
    EXPECT_THAT(shieldAndHealth(), IsNearPoint(0, 1180));
    Choose("PERK053");
    Choose("PERK053");
    // Two steps of 10 percent compound: 1200 * 1.1 * 1.1. Current health stays where it was until
    // PERK055 fills it.
    EXPECT_FLOAT_EQ(Core()->GetMaxHP(), 1452);
    EXPECT_THAT(shieldAndHealth(), IsNearPoint(0, 1180));
    Choose("PERK055");
    EXPECT_THAT(shieldAndHealth(), IsNearPoint(0, 1452));
    // Each grant adds a quarter of the maximum, 363, and the shield stops at the full 1452. The
    // perk's MaxCount of 2 does not limit this.
    for (const float shield : {363, 726, 1089, 1452, 1452}) {
        Choose("PERK054");
        EXPECT_THAT(shieldAndHealth(), IsNearPoint(shield, 1452)) << "it is granted past its count too";
    }
}

TEST_F(UnitsTest, TheCoreHealsAtEachWaveStartOnlyWithTheCard) {
    waves = {"W1,DUMMY,0,1,1", "W2,DUMMY,0,1,1"};
    Amend("Core", R"({"components": {"CoreCity": {"healingVFX": "Healing"}},
                      "children": {"Healing": {"components": {"ParticleSystem": {"playOnAwake": false}}}}})");
    for (const bool hasCard : {false, true}) {
        // Added after the first round, so it takes effect at the second `Start`, which reads the
        // content anew.
        if (hasCard) AddOwnedCard("CITY", "HEALTH_EACH_WAVE", 0.06f);
        Start();
        Hit(Core(), 100);
        RunUntil([] { return !Enemies().empty(); });
        Hit(Enemies().at(0), 1000);
        ASSERT_TRUE(RunUntil([] { return Level().Spawner()->WaveIndex() == 2; }));
        // 900 plus 0.06 of 1000. Just one wave start heals after the hit; a second would bring the
        // core back to 1000.
        EXPECT_FLOAT_EQ(Core()->CurHp(), hasCard ? 960 : 900);
        EXPECT_EQ(OnCore<ParticleSystem>("Healing")->IsPlaying(), hasCard);
    }
}

TEST_F(UnitsTest, TheCoreShowsItsHealthShieldAndHits) {
    Amend("Core", R"({
        "components": {"CoreCity": {"view": "View", "hPBar": "Bar", "shieldVFX": "Bubble", "loseHpVFX": "Smoke"}},
        "children": {
            "View": {"components": {"SpriteRenderer": {}, "CharacterView": {"render": "."}}},
            "Bubble": {"components": {"ParticleSystem": {}}}, "Smoke": {"components": {"ParticleSystem": {}}},
            "Bar": {"components": {"ArcPositionUI": {"arcImage": "Shield", "line": "Icon", "center": "."},
                                   "CoreHPBar": {"imgIconShield": "Icon", "imgHPFill": "Health",
                                                 "imgShieldFill": "Shield", "arcPositionUI": "."}},
                    "children": {"Icon": {"components": {"Image": {}}}, "Health": {"components": {"Image": {}}},
                                 "Shield": {"components": {"Image": {}}}}}}})");
    Start();
    const auto shown = [](const char* path) { return Core()->GetObject().Find(path)->IsActive(); };
    EXPECT_FLOAT_EQ(OnCore<Image>("Bar/Health")->FillAmount(), 0.355f);
    // Leaves 501, one above half, so the smoke must still be off. The next hit reaches 500 and
    // turns it on.
    Hit(Core(), 499);
    EXPECT_FALSE(shown("Bar/Icon") || shown("Bubble") || shown("Smoke"));
    RunFor(0.05f);
    Hit(Core(), 1);
    Core()->CreateShield(0.25f);
    EXPECT_TRUE(shown("Bar/Icon") && shown("Bubble") && shown("Smoke"));
    // Both bars fit one straight scale from 0.147 when empty to 0.355 when full: half health gives
    // 0.251, and a shield of a quarter gives 0.199.
    EXPECT_FLOAT_EQ(OnCore<Image>("Bar/Health")->FillAmount(), 0.251f);
    EXPECT_FLOAT_EQ(OnCore<Image>("Bar/Shield")->FillAmount(), 0.199f);
    EXPECT_NEAR(AngleOf(OnCore<Image>("Bar/Icon")->Position()), 107, 0.01);

    // This is 0.13 after the first hit but only 0.08 after the second. The same 0.13 after the
    // second is enough to end the flash, so red here proves that it was restarted.
    RunFor(0.08f);
    EXPECT_EQ(OnCore<SpriteRenderer>("View")->color, Colors::Red) << "the second hit began the flash anew";
    RunFor(0.05f);
    EXPECT_EQ(OnCore<SpriteRenderer>("View")->color, Colors::White);
}

TEST_F(UnitsTest, DamageNumbersSkipWagonsAndAreReusedAfterTwoSecondsPausedOrNot) {
    AddTemplate("Number", R"({"components": {"TextRenderer": {}, "DamageTextTween": {"damageTextPrefab": "."}}})");
    Start();
    // Spawned after `Start`, because `Boot` replaces the runtime and what lives in it.
    Spawn(With("DamageTextHandler", R"("damageNormal": "Number")"));
    Choose("GUN_WAGON");
    Hit(Level().Carriages().at(0), 5);
    Hit(Core(), 0);
    Hit(Core(), 12.4f);
    // Neither the wagon's hit nor the one of 0 damage made a number, so the only text is for the
    // 12.4.
    ASSERT_EQ(FindAll<TextRenderer>().size(), 1u);
    const Ref<TextRenderer> number = FindFirst<TextRenderer>();
    EXPECT_EQ(number->text, "12");
    Game().PauseGame();
    RunFor(1.9f);
    EXPECT_TRUE(number->IsActiveAndEnabled());
    // Now 2.1 seconds have passed, all of them paused. The next hit writes into the same text
    // object, which shows the reuse, and 2.5 is rounded up to 3.
    RunFor(0.2f);
    Core()->TakeDamage({.Damage = 2.5f, .IsCritical = true});
    EXPECT_EQ(number->text, "3");
    EXPECT_EQ(number->color, Colors::Red);
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
