/*
 * Boots the shipped game on a save made for the test, then plays levels through its screens to
 * check that they can be won, that enemies have an effect and that a single wagon can kill a
 * jammer. Launch starts a run, and the other launchers hand it a one-level sheet built from the
 * shipped first level. The remaining helpers and the global lookups act on the run launched last,
 * so a launch comes first, and rows taken from one run are not carried into the next.
 */
#include "App/Campaign/CampaignTest.h"

#include <fstream>

#include "drive/Playtest.h"

namespace Qorbel::Lumvark::Gameplay {

void CampaignTest::Launch(int level, const std::string& levelSheet) {
    // The old run goes first, because emplace below destroys the data folder that it works in.
    game.reset();
    const std::filesystem::path saves = dataFolder.emplace().Path() / "default";
    std::filesystem::create_directory(saves);
    // Level 0 is in the list whatever is asked for. Launch(2) gives "0, 1, 2", so level 2 is the
    // latest one open.
    std::string unlocked = "0";
    for (int i = 1; i <= level; ++i) unlocked += fmt::format(", {}", i);
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // game boots and reads the save.
    std::ofstream(saves / "save.json") << R"({"CurTut": 2, "UnlockedLevels": [)" << unlocked << "]}";

    Drive::GameRunOptions options{.fps = 30};
    options.runtime.contentFolders = {App::DefaultContentFolder()};
    options.runtime.dataFolder = dataFolder->Path();
    // ADD_FAILURE does not stop the test, so later errors of the same run are reported as well.
    options.runtime.logSink = [](LogLevel severity, std::string_view line) {
        if (severity == LogLevel::Error) ADD_FAILURE() << line;
    };
    game.emplace(options);
    // The sheet goes in after the run is constructed and before it is driven to the home screen.
    // With an empty text the shipped levels stay.
    if (!levelSheet.empty()) Content::Get().Add("Sheets/Levels.csv", levelSheet);
    game->Until("ScreenHome");
}

namespace {

/// What a level that a test writes takes from the sheet's first level, which it reads once, in a run of its own: no
/// other may be running then.
struct FirstLevel {
    std::string icon, prefab, core, enemy;
};

const FirstLevel& TheFirstLevel() {
    // Initialised on the first call and kept for the whole process, so later calls boot nothing.
    // The strings are copies, since the rows they come from belong to a run that ends with the
    // lambda.
    static const FirstLevel first = [] {
        // Declared before the run, and so destroyed after it.
        const TempFolder data;
        Drive::GameRun run({.runtime = {.contentFolders = {App::DefaultContentFolder()}, .dataFolder = data.Path()}});
        run.Until("ScreenHome");
        const LevelRow& level = GameManager::Instance().SheetGameData().Levels[0];
        return FirstLevel{level.IconAddr, level.PrefabAddr, level.Core.Id, level[0].Zombie.Id};
    }();
    return first;
}

}  // namespace

void CampaignTest::LaunchAlone(const std::string& enemy, float delay) {
    game.reset();
    const FirstLevel& first = TheFirstLevel();
    // The values follow the order of the header. LaunchAlone("JAMMER", 0) ends its row with
    // W1,JAMMER,0,1,1: one wave with one enemy in total. It is the sheet's one row, hence level 0.
    Launch(0, fmt::format(
                  "Id,Name,IconAddr,PrefabAddr,Core,ExpThreshold,Rewards,WaveId,Zombie,Delay,Total,ZombiePerSpawn\n"
                  "ALONE,Alone,{},{},{},9999 9999,GOLD=1000,W1,{},{},1,1\n",
                  first.icon, first.prefab, first.core, enemy, delay));
}

void CampaignTest::LaunchQuiet() {
    // The argument below is evaluated before LaunchAlone can do its own reset, and TheFirstLevel
    // may have to boot a run.
    game.reset();
    LaunchAlone(TheFirstLevel().enemy, 9999);
}

void CampaignTest::StartBattle() {
    game->Tap("Play");
    game->Until("PopupPerks");
    // The popup can be up before its perks take taps, so this waits up to 5 s for the first one.
    ASSERT_TRUE(game->RunUntil([&] { return static_cast<bool>(game->FindTappable("Perk0")); }, 5));
    game->Tap("Perk0");
    game->Until("ScreenGame");
    game->Wait(0.3);
}

void CampaignTest::Choose(const PerkRow& perk) {
    // Posts the event itself in place of a tap, so any perk can be given, whether or not it is on
    // offer.
    EventDispatcher::Instance().Post(GameEvents::OnPerkChosen{&perk});
    game->Wait(0.3);
}

void CampaignTest::Own(const Card& card, int copies) {
    auto& owned = TalentCards::TalentsCardModel::Instance();
    owned.AddTalentCard(GameManager::Instance().TalentCards(), std::vector(copies, card));
    // UpgradeCard is called once at most, however many copies were added.
    if (owned.IsCanUpgrade(card.cardIndex)) owned.UpgradeCard(GameManager::Instance().TalentCards(), card.cardIndex);
}

namespace {

// With walls that hold and no extra fire power, every wave of every level of the sheet is seen and gets its turn to
// attack.
TEST_F(CampaignTest, EachLevelIsPlayedToItsEnd) {
    // This first run serves to count the levels; the loop then boots a new one for each.
    Launch();
    const int levels = Sheets().Levels.Count();
    for (int index = 0; index < levels; ++index) {
        Launch(index);
        SCOPED_TRACE(fmt::format("level {}, {}", index + 1, Sheets().Levels[index].Name));
        for (const Card& card : Cards())
            if (card.effectStat == HP || card.effectStat == HEALTH_EACH_WAVE) Own(card, 2000);
        game->Tap("Play");
        const Drive::BattleReport report = Drive::Playtest(*game);

        // Shows that the save and the tap on Play led to the level under test and not to another.
        EXPECT_EQ(Level().LevelData().Index, index);
        EXPECT_TRUE(report.win) << report.ToJson();
        EXPECT_LT(report.longestLull, 20);
    }
}

TEST_F(CampaignTest, EveryEnemyHurtsTheCityOrStunsTheTrain) {
    LaunchQuiet();
    StartBattle();
    const Ref<Character> wagon = Level().Spawner()->Carriages().at(0);
    for (const CharacterRow& row : Sheets().Characters) {
        if (row.CharacterTypes != CharacterTypes::ZOMBIE && row.CharacterTypes != CharacterTypes::BOSS_ZOMBIE) continue;
        // The check below takes any missing health as this enemy's work, so the city is healed
        // before each one comes.
        Core()->RegenHP(1);
        // The huge health keeps the enemy alive long enough to attack.
        Await(Level().Spawner()->SpawnCharacter(row, {0, 4, 0}, {{HP, 1e6f}}, {}));
        EXPECT_TRUE(game->RunUntil([&] { return Core()->CurHp() < Core()->GetMaxHP() || !wagon->IsEnabled(); }, 30))
            << row.Id;
        for (const Ref<Character>& unit : Level().Spawner()->Zombies()) Destroy(unit);
        game->Wait(4);  // for shots in flight and stuns to end
    }
}

// A jammer does no damage, so one that stood where the train cannot reach it would keep the level open for ever.
TEST_F(CampaignTest, AnyWagonByItselfCanKillAJammer) {
    SCOPED_TRACE("pins shipped content: the Jammer, JAMMER");
    Launch();
    // Ids and not pointers to rows, because each LaunchAlone ends the run that the rows came from.
    // The row is looked up again in the new run.
    std::vector<std::string> wagons;
    for (const PerkRow& perk : Sheets().Perks)
        if (PerkSelecter::IsSpawnCarriagePerk(perk)) wagons.push_back(perk.Id);
    for (const std::string& perkId : wagons) {
        LaunchAlone("JAMMER", 0);
        game->Tap("Play");
        game->Until("PopupPerks");
        // StartBattle would take the first perk on offer, which could add to the wagon under test.
        // This goes back from the popup and then posts that wagon's perk.
        game->Back();
        Choose(Sheets().Perks.At(perkId));
        EXPECT_TRUE(game->RunUntil([] { return Level().HasResult(); }, 120))
            << "the wagon of " << perkId << " has not killed the Jammer alone in 120 s";
    }
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
