/*
 * Follows the player's record through whole sessions: loaded at launch, shared out to the
 * participants in each scene, and written on going to the background, every minute or on request.
 * Launch restarts the runtime but keeps the data folder, so a second Launch sees what the first
 * one saved. UserData holds the live currency and levels, while Pupil stands for a participant
 * that turns up with a later scene.
 */
#include "Scripts/Global/Events/GameEvents.h"
#include "Scripts/Global/Save/DataPersistenceManager.h"
#include "Scripts/Global/Save/UserData.h"
#include "Support/FileFaults.h"
#include "Support/RuntimeTest.h"

namespace {

using namespace testing;
using namespace Qorbel::Lumvark::Global;

constexpr CurrencyTypes GOLD = CurrencyTypes::GOLD;

struct Pupil : Component, IDataPersistence {
    // The whole record is kept for inspection, but SaveData writes back just CurTut, so a pupil
    // cannot overwrite the currency that UserData saves.
    void LoadData(const GameData& data) override { record = data; }
    void SaveData(GameData& data) override { data.CurTut = record.CurTut; }
    void OnCurrencyChanged(GameEvents::OnCurrencyChanged event) { balances.push_back(event.CurValue); }

    GameData record;
    std::vector<float> balances;
};

class PersistenceTest : public RuntimeTest {
protected:
    void Launch(const std::string& managerFields = "{}") {
        // Types and scene files are set up anew after each restart and before the scene that needs
        // them is opened. The text in managerFields goes into the scene as the manager's JSON
        // fields.
        Restart();
        TypeRegistry::Get().Add<DataPersistenceManager, UserData, Pupil>();
        AddFile("Scenes/Services.scene.json", R"({"children": {"Player": {"components": {"UserData": {}}},
            "Saves": {"components": {"DataPersistenceManager": )" +
                                                  managerFields + "}}}}");
        // The pupil is inactive, so receiving a record also shows that inactive participants are
        // found.
        AddFile("Scenes/Class.scene.json",
                R"({"children": {"Pupil": {"active": false, "components": {"Pupil": {}}}}})");
        AddFile("Scenes/Bare.scene.json", "{}");
        Open("Services");
    }
    void Open(const std::string& scene) {
        Scenes::Load(scene, LoadSceneMode::Single);
        Step();
    }
    static int Gold() { return UserData::Instance().GetCurrency(GOLD); }
    static void Earn(int gold) { UserData::Instance().AddCurrency(GOLD, gold); }
    auto Files() const { return FilesIn(dataFolder.Path()); }
};

TEST_F(PersistenceTest, AFirstRunKeepsItsProgressWhenItGoesToTheBackground) {
    Launch();
    Earn(300);
    UserData::Instance().AddUnlockedLevel(1);
    runtime->SetInBackground(true);
    EXPECT_THAT(Files(), ElementsAre(Key("default/save.json"), Key("default/save.json.bak")));

    Launch();
    EXPECT_EQ(Gold(), 300);
    EXPECT_THAT(UserData::Instance().UnlockedLevels(), ElementsAre(0, 1));
}

TEST_F(PersistenceTest, ANewcomerGetsTheRecordAndTheOthersKeepUnsavedProgress) {
    PutFile(dataFolder.Path() / "old/save.json", R"({"CurTut":2,"Currency":{"GOLD":10}})");
    Launch();
    Earn(90);
    Open("Class");
    // The file says 10 and 90 were earned since. Had the scene change reloaded UserData, the
    // balance would be back at 10; instead the newcomer gets the live 100 together with the file's
    // CurTut.
    EXPECT_EQ(Gold(), 100);
    const GameData& received = FindFirst<Pupil>(Inactive::Include)->record;
    EXPECT_EQ(received.CurTut, 2);
    EXPECT_EQ(received.Currency.at(GOLD), 100);
}

TEST_F(PersistenceTest, AutosaveComesEveryMinuteHoweverOftenScenesLoad) {
    Launch();
    for (int minute = 1; minute <= 2; ++minute) {
        const auto before = Files();
        Earn(5);
        // Five times 11 seconds make 55, with a scene change after each, and nothing may be
        // written yet. The 5 seconds that follow complete the minute. A timer restarted by scene
        // loads would never get there.
        for (int i = 0; i < 5; ++i) RunFor(11), Open(i % 2 ? "Bare" : "Class");
        EXPECT_EQ(Files(), before);
        RunFor(5);
        EXPECT_EQ(GameData::FromJson(Files().at("default/save.json")).Currency[GOLD], 5 * minute);
    }
}

TEST_F(PersistenceTest, UnreadableFilesAreSetAsideAndTheGameStartsAfresh) {
    PutFile(dataFolder.Path() / "default/save.json", "torn");
    Launch();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    runtime->SetInBackground(true);
    // The torn text had no backup to fall back on, so it is moved aside under another name and the
    // new record takes its place.
    EXPECT_THAT(Files(), ElementsAre(Key("default/save.json"), Key("default/save.json.bak"),
                                     Pair("default/save.json.damaged", "torn")));
}

TEST_F(PersistenceTest, NothingIsSavedWhenSwitchedOffOrWithoutARecord) {
    // The second setting leaves the manager without any record, as the folder is empty and it may
    // not create one.
    for (const char* fields : {R"({"disableDataPersistence": true})", R"({"initializeDataIfNull": false})"}) {
        Launch(fields);
        runtime->SetInBackground(true);
        EXPECT_THAT(Files(), IsEmpty()) << fields;
    }
}

TEST_F(PersistenceTest, ChangingOrDeletingAProfileReloadsEveryParticipant) {
    Launch(R"({"overrideSelectedProfileId": true})");
    DataPersistenceManager& manager = DataPersistenceManager::Instance();
    Earn(7);
    manager.SaveGame();
    // The guest has no file yet and starts at 0. Deleting it while it is selected brings back the
    // other profile with the 7 gold that was saved before the change.
    manager.ChangeSelectedProfileId("guest");
    EXPECT_EQ(Gold(), 0);
    manager.SaveGame();
    manager.DeleteProfileData("guest");
    EXPECT_EQ(Gold(), 7);
    EXPECT_THAT(manager.GetAllProfilesGameData(), ElementsAre(Key("test")));
}

TEST_F(PersistenceTest, BalancesAreAnnouncedMayGoNegativeAndNeverWrap) {
    const auto listener = Make<Pupil>();
    EventDispatcher::Instance().Register<GameEvents::OnCurrencyChanged>(listener.Get(), &Pupil::OnCurrencyChanged);
    Earn(100);
    Earn(-150);
    EXPECT_THAT(listener->balances, ElementsAre(100, -50));
    // One more than the largest int would wrap to a negative balance, so the sum stays at the
    // limit.
    UserData::Instance().SetCurrency(GOLD, INT_MAX);
    Earn(1);
    EXPECT_EQ(Gold(), INT_MAX);
}

TEST_F(PersistenceTest, UnlockingSortsWhatIsThereAndAppendsOnlyWhatIsNew) {
    for (const int level : {2, 2, 1}) UserData::Instance().AddUnlockedLevel(level);
    // Each call sorts the list first and then appends the level if it is new. So 2 gives 0, 2; the
    // second 2 changes nothing; 1 lands at the end, unsorted, until the next call sorts it in,
    // even though that call adds nothing.
    EXPECT_THAT(UserData::Instance().UnlockedLevels(), ElementsAre(0, 2, 1));
    UserData::Instance().AddUnlockedLevel(0);
    EXPECT_THAT(UserData::Instance().UnlockedLevels(), ElementsAre(0, 1, 2));
}

}  // namespace
