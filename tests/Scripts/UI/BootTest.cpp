#include "App/Boot.h"

#include "Platform/Scene/World.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Global/Audio/AudioManager.h"
#include "Scripts/Global/Save/DataPersistenceManager.h"
#include "Scripts/Global/Save/UserData.h"
#include "Scripts/UI/Boot/SceneLoading.h"
#include "Scripts/UI/Boot/SceneManager.h"
#include "Support/RuntimeTest.h"

namespace {

using namespace Qorbel::Lumvark::Global;
using testing::HasSubstr;

/// Stands in for the home screen, and notes what it would have found.
struct FirstScreen final : YwController {
    void OnEnable() override {
        // Noted at the moment of enabling, since a later look would hide data that arrived too
        // late.
        foundData = GameManager::Instance().HasSheetGameData() && DataPersistenceManager::Instance().HasGameData();
    }
    bool foundData = false;
};

class Booting : public RuntimeTest {
protected:
    void Boot() {
        // The scene below names this type, so it must be registered before the scene loads.
        TypeRegistry::Get().Add<FirstScreen>();
        AddFile("Scenes/ScreenHome.scene.json",
                R"({"children": {"ScreenHome": {"components": {"YwRoot": {}, "FirstScreen": {}}}}})");
        AddFile("Sheets/Levels.csv", "Id,IconAddr\nL1,Icon.prefab");
        AddFile("Icon.prefab.json", "{}");
        App::Boot();
    }
};

TEST_F(Booting, TheBarKeepsItsPaceAndNeverFills) {
    Boot();
    Step(61);
    const auto loading = FindFirst<SceneLoading>();
    const auto status = FindFirst<Text>();
    EXPECT_EQ(status->text, "50.0%");
    // Values at or beyond the ends are held back: -1 shows as 0.0% and a full 1 as 99.9%.
    loading->SetProgressJoinScene(-1);
    EXPECT_EQ(status->text, "0.0%");
    loading->SetProgressJoinScene(1);
    EXPECT_EQ(status->text, "99.9%");

    // The reference turns false once the loading view is destroyed, and the checks below run in
    // that same frame.
    ASSERT_TRUE(RunUntil([&] { return !loading; }));
    EXPECT_NEAR(Time::Now(), 1.5, 0.05);
    EXPECT_TRUE(FindFirst<FirstScreen>()) << "no blank frame comes between the two";
    EXPECT_TRUE(Assets::Get().IsLoaded("Icon.prefab"));
}

TEST_F(Booting, TheFirstScreenFindsDataAndServicesHoweverSlowTheLoads) {
    options.slowLoads = 400;
    // Repeats the start under six seeds, so the result does not hang on one pattern of slow loads.
    for (options.seed = 1; options.seed <= 6; ++options.seed) {
        Restart();
        Boot();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindFirst<FirstScreen>()); }, 60));
        EXPECT_TRUE(FindFirst<FirstScreen>()->foundData);
        EXPECT_TRUE(UserData::IsExist() && AudioManager::IsExist() && GameManager::Instance().GameContainer());
        EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, 7);
        Step();
        EXPECT_FALSE(runtime->Failure());
    }
}

TEST_F(Booting, ContentThatCannotBeLoadedEndsTheProgram) {
    const std::pair<std::string, std::string> faults[] = {
        {"Sheets/Levels.csv", "Levels"}, {"Scenes/Main.scene.json", "Main"}, {"Scenes/ScreenHome.scene.json", "Home"}};
    for (const auto& [file, reason] : faults) {
        Restart();
        Boot();
        // Written after Boot, which itself writes good copies of two of these files, and before
        // any frame has run to load them.
        AddFile(file, "\"broken");
        RunFor(3);
        // Must stop the test here, because the next lines read the failure's contents.
        ASSERT_TRUE(runtime->Failure()) << file;
        EXPECT_EQ(runtime->Failure()->exitCode, 2);
        EXPECT_THAT(runtime->Failure()->reason, HasSubstr(reason));
        EXPECT_FALSE(FindFirst<FirstScreen>());
        TakeErrors();
    }
}

}  // namespace
