/*
 * Checks how CSV texts become linked rows, and how the loader shares, drops and refuses the
 * containers made from them. The first two tests bake straight from strings: once a small set
 * without mistakes, then the same set with one sheet replaced for each kind of mistake. The tests
 * on the fixture go through content files and the loader, which is a singleton, so they also cover
 * overlapping requests, cancelling and disposal.
 */
#include "GameData/Scripts/Container/SheetContainer.h"

#include "Support/RuntimeTest.h"
#include "common/Tablora/TabloraController.h"

namespace {

using namespace testing;
using namespace Qorbel::Lumvark::Data;
using namespace Qorbel::Lumvark::Global;
using namespace Pellorin::Mostavi::Tablora::Implementation;

// The references in this set all find their rows, so replacing one sheet brings in just the
// mistake under test. The Levels text gathers the awkward forms: a byte order mark, CRLF line
// ends, a comma inside quotes, a column and a line that start with #, a blank line, and a last
// line with fewer cells than the header.
SheetTexts SmallSheets() {
    return {{"Levels",
             {"Levels.csv",
              "\xEF\xBB\xBFId,Name,Core,ExpThreshold,Rewards,WaveId,Zombie,ZombiePerSpawn,SpawnAnchor,# why\r\n"
              "L1, \"Halt, Green\" ,CORE,5 10  20,GOLD=300,W1,Z,1,,a note\r\n"
              "# a harder wave\r\n"
              "\r\n"
              ",,,,,Wave12b,Z,3,TOP_LEFT\r\n"
              "L2,No waves"}},
            {"Characters",
             {"Characters.csv",
              "BaseStats,Id,Weapons,CharacterTypes\nHP=10 DMG=-2.5 SHIELD=0,Z,GUN GUN,ZOMBIE\n,CORE,,CORE\n"
              ",CAR,,CARRIAGE\n"}},
            {"Weapons", {"Weapons.csv", "Id\nGUN\n"}},
            {"Effects", {"Effects.csv", "Id,PrefabAddr\nFX,Effects/Blast.prefab\nZONE,\n"}},
            {"Perks", {"Perks.csv", "Id,NewEffect.Target,NewEffect.News,NewCharacter.News\nP1,GUN,FX,\nP2,,FX,CAR\n"}},
            // A sheet may be empty, as long as no row names a row of it.
            {"Projectiles", {"Projectiles.csv", ""}},
            {"Skills", {"Skills.csv", "Id,Name\n"}}};
}

TEST(SheetContainerTest, BakesListsTablesReferencesRecordsAndWaves) {
    SheetContainer sheets;
    sheets.Bake(SmallSheets());

    const LevelRow& level = sheets.Levels.At("L1");
    EXPECT_EQ(level.Name, "Halt, Green");
    EXPECT_EQ(level.Core.Target, sheets.Characters.Find("CORE"));
    EXPECT_THAT(level.ExpThreshold, ElementsAre(5, 10, 20));
    EXPECT_THAT(level.Rewards, ElementsAre(Pair(CurrencyTypes::GOLD, 300)));
    // The line without an id belongs to the row above it, so L1 gets a second wave; the comment
    // and the blank line in between do not end the row.
    ASSERT_EQ(level.Count(), 2);
    EXPECT_EQ(level[1].Index, 1);
    // The number comes from the digits within the id: Wave12b gives 12.
    EXPECT_EQ(level[1].WaveNumber(), 12);
    EXPECT_EQ(level[1].SpawnAnchor, SpawnEnemiesAnchor::TOP_LEFT);
    // L2 ends after its name. The cells it lacks count as empty, so it has no waves, and its core
    // refers to nothing and throws when followed.
    EXPECT_EQ(sheets.Levels[1].Count(), 0);
    EXPECT_THROW(*sheets.Levels[1].Core, std::out_of_range);
    EXPECT_EQ(sheets.Levels.IndexOf(sheets.Levels.At("L2")), 1);
    // A row is found by its place in the sheet and not by its contents, so a copy with equal cells
    // gives -1.
    EXPECT_EQ(sheets.Levels.IndexOf(LevelRow(level)), -1);
    EXPECT_EQ(sheets.Levels.Find("L3"), nullptr);

    const CharacterRow& zombie = *level[0].Zombie;
    EXPECT_EQ(zombie.Weapons.size(), 2u);
    // The text gives DMG before SHIELD, so the order of writing does not matter. SHIELD=0 is kept
    // as an entry, while a stat that was not written throws on access.
    EXPECT_EQ(zombie.BaseStats, (StatTable{{StatTypes::HP, 10}, {StatTypes::SHIELD, 0}, {StatTypes::DMG, -2.5f}}));
    EXPECT_THAT([&] { zombie.BaseStats.At(StatTypes::BOUNCE); }, ThrowsMessage<std::out_of_range>(HasSubstr("BOUNCE")));

    EXPECT_TRUE(sheets.Perks.At("P1").NewEffect.IsExist());
    // P2 names the effect FX but no target for it, so this record does not exist. Its character
    // record has no target column here and exists through CAR alone.
    EXPECT_FALSE(sheets.Perks.At("P2").NewEffect.IsExist());
    EXPECT_TRUE(sheets.Perks.At("P2").NewCharacter.IsExist());
}

TEST(SheetContainerTest, EachMistakeIsReportedOnceWithItsPlaceAndReason) {
    struct Case {
        std::string sheet, csv, message;
    };
    const std::string waves = "Id,Name,WaveId,Zombie,ZombiePerSpawn\nL,,W1,Z,1\n";
    const Case cases[] = {
        {"Perks", "Id,MaxCount\n\nP,1.5",
         R"(x.csv:3: sheet Perks, row P, column MaxCount: "1.5" is not a whole number)"},
        {"Perks", "Id,Name,Tier\nP,\"two\nlines\",NO1\nQ,,NO9",
         R"(x.csv:4: sheet Perks, row Q, column Tier: "NO9" is not one of NO0, NO1)"},
        {"Perks", "Id\nP\nP", "row P, column Id: an earlier row has the same id"},
        {"Perks", "Id,NewWeapon.News\nP,GUN AXE", R"(row P, column NewWeapon.News: Weapons has no row "AXE")"},
        {"Perks", "Id,ModifyFlatStats\nP,HP=nan", R"("nan" is not a number)"},
        // A number that is only too large for its column is told so, with the limit.
        {"Perks", "Id,MaxCount\nP,99999999999", R"("99999999999" is beyond the largest whole number, 2147483647)"},
        {"Perks", "Id,MaxCount\nP,-99999999999", R"("-99999999999" is below the smallest whole number, -2147483648)"},
        {"Perks", "Id,ModifyFlatStats\nP,HP=1e39", R"("1e39" is beyond the largest number, 3.4e38)"},
        {"Perks", "Id,ModifyFlatStats\nP,HP=-1e39", R"("-1e39" is below the smallest number, -3.4e38)"},
        {"Perks", "Id,ModifyFlatStats\nP,HP=1e-50", R"("1e-50" is nearer to 0 than the smallest number, 1.4e-45)"},
        {"Perks", "Id,ModifyFlatStats\nP,HP 3", R"("HP" is not of the form KEY=value)"},
        {"Perks", "Id,ModifyFlatStats\nP,HP=1 HP=2", R"("HP" is given twice)"},
        {"Perks", "Id,Teir\nP,NO1", "column Teir: the sheet has no such column"},
        {"Perks", "Id,Name,Name", "column Name: the column is named twice"},
        {"Perks", "Name\nx", "column Id: the column is missing"},
        {"Perks", "Id,Name\nP,x\n,y", "x.csv:3: sheet Perks, column Id: the id is missing"},
        {"Perks", "Id,Name\nP,one, two", "row P, column 3: the header has no such column"},
        {"Perks", "Id,,Name\nP,stray,x", "row P, column 2: the header has no such column"},
        {"Perks", "Id,Name\nP,\"open", "line 2 opens a quote that is never closed"},
        {"Levels", waves + ",,Boss,Z,1", "x.csv:3: sheet Levels, row L, column WaveId: must hold the wave's number"},
        {"Levels", waves + ",,W2,Z,0", "column ZombiePerSpawn: must be at least 1"},
        {"Levels", waves + ",,W2,Z,many", R"(column ZombiePerSpawn: "many" is not a whole number)"},
        {"Levels", waves + ",Next,W2,Z,1", "column Name: only the line with the row's id may fill this column"},
        {"Prks", "Id", R"(the container has no sheet "Prks")"},
        // Then that is said at its file, and not at each cell that names a row of it.
        {"Weapons", "Id\n",
         R"(x.csv: sheet Weapons is empty, but Characters.csv:2: sheet Characters, row Z, column Weapons names its row )"
         R"("GUN")"},
        {"Weapons", "", "x.csv: sheet Weapons is empty, but Characters.csv:2"},
        // A reference names a row of its kind, which the row's cells tell, in whatever sheet they come.
        {"Perks", "Id,NewCharacter.News\nP,CAR Z Z",
         R"(x.csv:2: sheet Perks, row P, column NewCharacter.News: "Z" is not a wagon)"},
        {"Perks", "Id,NewEffect.News\nP,ZONE", R"(column NewEffect.News: "ZONE" is not an effect that can be made)"},
        {"Levels", "Id,Core\nL,Z", R"(x.csv:2: sheet Levels, row L, column Core: "Z" is not a city)"},
    };
    for (const Case& bad : cases) {
        SheetTexts texts = SmallSheets();
        // For a name that is not in the small set, such as Prks, this adds a sheet instead of
        // replacing one.
        texts[bad.sheet] = {"x.csv", bad.csv};
        std::vector<std::string> problems;
        SheetContainer sheets([&](const std::string& problem) { problems.push_back(problem); });
        EXPECT_THROW(sheets.Bake(texts), ContentError) << bad.csv;
        // A single matcher demands exactly one problem, so a second report of the same mistake, or
        // one that merely follows from it, fails the case.
        EXPECT_THAT(problems, ElementsAre(HasSubstr(bad.message)));
    }
}

class SheetLoaderTest : public RuntimeTest {
protected:
    // Small.json maps a single sheet to its file. A container can be baked from that, although the
    // other sheets are not listed.
    SheetLoaderTest() {
        AddFile("Small.json", R"({"sheets": {"Effects": "Small.csv"}})");
        AddFile("Small.csv", "Id\nFX");
    }

    auto Load(std::string address = "Small", CancellationToken token = {}) {
        return loader.LoadContainerAsync<SheetContainer>(std::move(address), std::move(token));
    }

    // Bound when the fixture is made. After Dispose, Instance() hands out another loader, while
    // this name still means the disposed one; the disposal test needs both.
    TabloraController& loader = TabloraController::Instance();
};

TEST_F(SheetLoaderTest, TheShippedSheetsBake) { EXPECT_NO_THROW(Await(Load("_Container"))); }

TEST_F(SheetLoaderTest, OverlappingAndLaterRequestsShareOneContainer) {
    // Left unawaited on purpose, so that the next request arrives before anyone has waited for
    // this one.
    auto first = Load();
    const auto second = Await(Load());
    EXPECT_EQ(first.Result(), second);
    EXPECT_EQ(second->Effects.Count(), 1);

    auto later = Load();
    // A cached container is handed out by a task that is already done, without a frame in between.
    ASSERT_TRUE(later.IsDone());
    EXPECT_EQ(later.Result(), second);

    loader.UnloadContainer<SheetContainer>("Small");
    EXPECT_NE(Await(Load()), second);
}

TEST_F(SheetLoaderTest, AFailedLoadCachesNothingAndFreesTheGate) {
    AddFile("Bad.json", R"({"sheets": {"Effects": "Bad.csv"}})");
    AddFile("Bad.csv", "Id,BaseStats\nFX,HP=x");
    EXPECT_THROW(Await(Load("Bad")), ContentError);
    // The failure is both thrown to the caller and logged with its place.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bad.csv:2: sheet Effects, row FX, column BaseStats")));
    EXPECT_THROW(Await(Load("")), std::invalid_argument);
    // Late.json is not there yet. It is added at the end of the test, where the same address must
    // load, which shows that the failure was not remembered.
    EXPECT_THROW(Await(Load("Late")), ContentError);
    EXPECT_THAT(log, Contains(HasSubstr("Error loading container Late")));

    CancellationSource cancel;
    auto loading = Load("Small", cancel.Token());
    // Both loads carry the same token, so one Cancel must reach the load under way as well as the
    // one queued behind it.
    auto queued = Load("Small", cancel.Token());
    cancel.Cancel();
    EXPECT_THROW(Await(std::move(loading)), CancelledError);
    EXPECT_THROW(Await(std::move(queued)), CancelledError);
    EXPECT_EQ(loader.CachedContainerCount(), 0);

    AddFile("Late.json", R"({"sheets": {}})");
    // This would never finish if one of the failed or cancelled loads above still held the gate. A
    // container without sheets is valid.
    EXPECT_TRUE(Await(Load("Late")));
}

TEST_F(SheetLoaderTest, ADisposedLoaderRefusesAndANewOneTakesOver) {
    Await(Load());
    loader.Dispose();
    EXPECT_FALSE(Assets::Get().IsLoaded("Small"));
    EXPECT_FALSE(loader.IsContainerLoaded<SheetContainer>("Small"));
    // Asked before the next call of Instance(), since that call sets up a new loader.
    EXPECT_FALSE(TabloraController::IsInitialized());
    EXPECT_THROW(Await(Load()), MissingObjectError);
    EXPECT_TRUE(Await(TabloraController::Instance().LoadContainerAsync<SheetContainer>("Small")));
}

TEST_F(SheetLoaderTest, AContainerThatCannotBeMadeIsReported) {
    // Takes the logger as SheetContainer does, so the only thing wrong with it is that its
    // constructor throws.
    struct Broken : SheetContainer {
        explicit Broken(const SheetLogger&) { throw std::runtime_error("boom"); }
    };
    EXPECT_THROW(Await(loader.LoadContainerAsync<Broken>("Small")), std::runtime_error);
    // With no type given, the result is null and the reason is logged, whereas the loader above
    // passes the constructor's own exception on to its caller.
    EXPECT_FALSE(ProcessorUtilities::CreateSheetContainer({}, nullptr));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to instantiate Broken"), HasSubstr("can not be null")));
}

}  // namespace
