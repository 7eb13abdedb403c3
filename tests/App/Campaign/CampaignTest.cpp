#include "App/Campaign/CampaignTest.h"

#include <fstream>

#include "drive/Playtest.h"

namespace Qorbel::Lumvark::Gameplay {

void CampaignTest::Launch(int level, const std::string& levelSheet) {
    game.reset();
    const std::filesystem::path saves = dataFolder.emplace().Path() / "default";
    std::filesystem::create_directory(saves);
    std::string unlocked = "0";
    for (int i = 1; i <= level; ++i) unlocked += fmt::format(", {}", i);
    std::ofstream(saves / "save.json") << R"({"CurTut": 2, "UnlockedLevels": [)" << unlocked << "]}";

    Drive::GameRunOptions options{.fps = 30};
    options.runtime.contentFolders = {App::DefaultContentFolder()};
    options.runtime.dataFolder = dataFolder->Path();
    options.runtime.logSink = [](LogLevel severity, std::string_view line) {
        if (severity == LogLevel::Error) ADD_FAILURE() << line;
    };
    game.emplace(options);
    if (!levelSheet.empty()) Content::Get().Add("Sheets/Levels.csv", levelSheet);
    game->Until("ScreenHome");
}

void CampaignTest::LaunchQuiet() {
    Launch(0,
           "Id,Name,IconAddr,PrefabAddr,Core,ExpThreshold,Rewards,WaveId,Zombie,Delay,Total,ZombiePerSpawn\n"
           "QUIET,Quiet,UI/Levels/Level1.prefab,Levels/Level1.prefab,CORE001,9999 9999,GOLD=1000,W1,WALKER,9999,1,1\n");
}

void CampaignTest::StartBattle() {
    game->Tap("Play");
    game->Until("PopupPerks");
    ASSERT_TRUE(game->RunUntil([&] { return static_cast<bool>(game->FindTappable("Perk0")); }, 5));
    game->Tap("Perk0");
    game->Until("ScreenGame");
    game->Wait(0.3);
}

void CampaignTest::Choose(const PerkRow& perk) {
    EventDispatcher::Instance().Post(GameEvents::OnPerkChosen{&perk});
    game->Wait(0.3);
}

void CampaignTest::Own(const Card& card, int copies) {
    auto& owned = TalentCards::TalentsCardModel::Instance();
    owned.AddTalentCard(GameManager::Instance().TalentCards(), std::vector(copies, card));
    if (owned.IsCanUpgrade(card.cardIndex)) owned.UpgradeCard(GameManager::Instance().TalentCards(), card.cardIndex);
}

namespace {

class EachLevel : public CampaignTest, public testing::WithParamInterface<int> {};

// With walls that hold and no extra fire power, every wave is seen and gets its turn to attack.
TEST_P(EachLevel, IsPlayedToItsEnd) {
    Launch(GetParam());
    for (const Card& card : Cards())
        if (card.effectStat == HP || card.effectStat == HEALTH_EACH_WAVE) Own(card, 2000);
    game->Tap("Play");
    const Drive::BattleReport report = Drive::Playtest(*game);

    EXPECT_EQ(Level().LevelData().Index, GetParam());
    EXPECT_TRUE(report.win) << report.ToJson();
    EXPECT_LT(report.longestLull, 20);
}

INSTANTIATE_TEST_SUITE_P(Campaign, EachLevel, testing::Range(0, 6));

TEST_F(CampaignTest, EveryEnemyHurtsTheCityOrStunsTheTrain) {
    LaunchQuiet();
    StartBattle();
    const Ref<Character> wagon = Level().Spawner()->Carriages().at(0);
    for (const CharacterRow& row : Sheets().Characters) {
        if (row.CharacterTypes != CharacterTypes::ZOMBIE && row.CharacterTypes != CharacterTypes::BOSS_ZOMBIE) continue;
        Core()->RegenHP(1);
        Await(Level().Spawner()->SpawnCharacter(row, {0, 4, 0}, {{HP, 1e6f}}, {}));
        EXPECT_TRUE(game->RunUntil([&] { return Core()->CurHp() < Core()->GetMaxHP() || !wagon->IsEnabled(); }, 30))
            << row.Id;
        for (const Ref<Character>& unit : Level().Spawner()->Zombies()) Destroy(unit);
        game->Wait(4);  // for shots in flight and stuns to end
    }
}

// A jammer does no damage, so one that stood where the train cannot reach it would keep the level open for ever.
TEST_F(CampaignTest, AnyWagonByItselfCanKillAJammer) {
    for (const std::string perkId : {"PERK001", "PERK002", "PERK003", "PERK004", "PERK005"}) {
        Launch(0,
               "Id,Name,IconAddr,PrefabAddr,Core,ExpThreshold,WaveId,Zombie,Total,ZombiePerSpawn\n"
               "DUEL,Duel,UI/Levels/Level1.prefab,Levels/Level1.prefab,CORE001,9999 9999,W1,JAMMER,1,1\n");
        game->Tap("Play");
        game->Until("PopupPerks");
        game->Back();
        Choose(*std::ranges::find(Sheets().Perks, perkId, &PerkRow::Id));
        EXPECT_TRUE(game->RunUntil([] { return Level().HasResult(); }, 120)) << perkId;
    }
}

}  // namespace
}  // namespace Qorbel::Lumvark::Gameplay
