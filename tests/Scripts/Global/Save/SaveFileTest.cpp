#include <cmath>

#include "Scripts/Global/Save/FileDataHandler.h"
#include "Support/FileFaults.h"
#include "Support/RuntimeTest.h"
#include "common/Settings/ProductSettings.h"

namespace {

using namespace testing;
using Platform::EnumName;
using Qorbel::Lumvark::Global::CurrencyTypes;

class SaveFileTest : public RuntimeTest {
protected:
    static GameData WithGold(int gold) {
        GameData data;
        data.Currency[CurrencyTypes::GOLD] = gold;
        return data;
    }
    /// -1 when nothing loads.
    int LoadedGold(bool allowRestore = true) const {
        const auto data = handler.Load("p", allowRestore);
        return data ? data->Currency.at(CurrencyTypes::GOLD) : -1;
    }
    auto Files() const { return FilesIn(dataFolder.Path()); }

    FileDataHandler handler{dataFolder.Path(), "save.json", false};
    std::filesystem::path save = dataFolder.Path() / "p/save.json";
    std::filesystem::path backup = dataFolder.Path() / "p/save.json.bak";
};

TEST_F(SaveFileTest, TheFileAndItsBackupHoldExactlyThisText) {
    using namespace std::chrono;
    options.wallClock = [] { return sys_days(2024y / January / 1) + 500ms; };
    Restart();
    GameData data = WithGold(120);
    data.MusicVolume = 0.1f;
    data.UnlockedLevels = {0, 1, 2};
    data.CurTut = 2;
    const std::string text =
        R"({"LastUpdated":-8584975396849775808,"LastSaveTime":1704067200.5,"SFXVolume":1.0,"MusicVolume":0.1,)"
        R"("UnlockedLevels":[0,1,2],"Currency":{"GOLD":120},"CurTut":2})";

    handler.Save(data, "p");
    EXPECT_THAT(Files(), ElementsAre(Pair("p/save.json", text), Pair("p/save.json.bak", text)));
    EXPECT_EQ(handler.Load("p"), data);

    const FileDataHandler scrambling(dataFolder.Path(), "secret", true);
    scrambling.Save(data, "p");
    std::string scrambled = text;
    for (size_t i = 0; i < text.size(); ++i) scrambled[i] ^= ProductSettings::Get().saveCodeWord[i % 4];
    EXPECT_EQ(Files().at("p/secret"), scrambled);
    EXPECT_EQ(scrambling.Load("p"), data);
}

TEST_F(SaveFileTest, NumbersAreWrittenShortWithADecimalPlaceAndReadBackTheSame) {
    const auto written = [](const GameData& data, const std::string& key) {
        const std::string text = data.ToJson();
        const size_t start = text.find(key) + key.size() + 2;
        return text.substr(start, text.find(',', start) - start);
    };
    const std::pair<float, const char*> volumes[] = {{1, "1.0"},
                                                     {0.1f, "0.1"},
                                                     {-0.0f, "-0.0"},
                                                     {100, "100.0"},
                                                     {3.4e38f, "3.4e+38"},
                                                     {1e38f, "1.0e+38"},
                                                     {3e10f, "3.0e+10"},  // not its exact 30000001024
                                                     {1e-6f, "1.0e-06"},
                                                     {std::numeric_limits<float>::max(), "3.4028235e+38"},
                                                     {std::numeric_limits<float>::denorm_min(), "1.0e-45"}};
    for (const auto& [volume, text] : volumes) {
        GameData data;
        data.SFXVolume = volume;
        EXPECT_EQ(written(data, "SFXVolume"), text);
        EXPECT_EQ(GameData::FromJson(data.ToJson()), data) << text;
    }
    const std::pair<double, const char*> moments[] = {{1798618676.7683449, "1798618676.7683449"},
                                                      {1704067200, "1704067200.0"},
                                                      {1e15, "1.0e+15"},
                                                      {-1e300, "-1.0e+300"}};
    for (const auto& [moment, text] : moments) {
        GameData data;
        data.LastSaveTime = moment;
        EXPECT_EQ(written(data, "LastSaveTime"), text);
        EXPECT_EQ(GameData::FromJson(data.ToJson()), data) << text;
    }
}

TEST_F(SaveFileTest, ReadingKeepsDefaultsIgnoresStrangersAndUnlocksLevelZeroOnce) {
    const GameData data =
        GameData::FromJson(R"({"UnlockedLevels":[0,0,1,2,1],"SFXVolume":0,"Currency":{"GEM":4},"X":[]})");
    EXPECT_THAT(data.UnlockedLevels, ElementsAre(0, 1, 2));
    EXPECT_THAT(data.Currency, ElementsAre(Pair(CurrencyTypes::GOLD, 0)));
    EXPECT_EQ(data.SFXVolume, 0);
    EXPECT_EQ(data.MusicVolume, 1);
    EXPECT_THAT(GameData::FromJson(R"({"UnlockedLevels":[3]})").UnlockedLevels, ElementsAre(0, 3));
}

TEST_F(SaveFileTest, AnUnreadableOrMissingFileIsRestoredFromItsBackup) {
    handler.Save(WithGold(5), "p");
    const auto good = Files();
    for (const char* text : {"", "null", R"({"CurTut":)", R"({"CurTut":"x"})", R"({"Currency":{"GOLD":4294967297}})",
                             R"({"SFXVolume":1e300})", R"({"UnlockedLevels":null})"}) {
        PutFile(save, text);
        EXPECT_EQ(LoadedGold(false), -1) << text;
        EXPECT_EQ(LoadedGold(), 5) << text;
        EXPECT_EQ(Files(), good);
    }
    std::filesystem::remove(save);
    RunWithFault(FileFault::FromThenOn, 2, [&] { EXPECT_EQ(LoadedGold(), 5) << "even when it cannot be copied back"; });
    EXPECT_EQ(handler.GetMostRecentlyUpdatedProfileId(), "p");
    EXPECT_EQ(Files(), good);
}

TEST_F(SaveFileTest, TwoUnreadableFilesAreKeptWhenANewRecordReplacesThem) {
    PutFile(save, "bad save");
    PutFile(backup, "bad backup");
    EXPECT_EQ(LoadedGold(), -1);
    handler.Save(WithGold(1), "p");
    EXPECT_THAT(Files(),
                IsSupersetOf({Pair("p/save.json.damaged", "bad save"), Pair("p/save.json.bak.damaged", "bad backup")}));
    EXPECT_EQ(LoadedGold(), 1);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(SaveFileTest, ASaveThatFailsAnywhereLeavesBothFilesAsTheyWereAndLogsOnce) {
    for (const int before : {-1, 1}) {
        for (const FileFault fault : {FileFault::Once, FileFault::SilentShortWrite, FileFault::FromThenOn}) {
            int failures = 0;
            for (int victim = 0;; ++victim) {
                SCOPED_TRACE(fmt::format("{} at {} over {}", EnumName(fault), victim, before));
                std::filesystem::remove_all(save.parent_path());
                if (before >= 0) handler.Save(WithGold(before), "p");
                const auto old = Files();
                bool saved = false;
                if (!RunWithFault(fault, victim, [&] { saved = handler.Save(WithGold(2), "p"); })) break;

                failures += !saved;
                EXPECT_THAT(TakeErrors(), SizeIs(saved ? 0 : 1));
                EXPECT_EQ(LoadedGold(false), saved ? 2 : before);
                // A disk that stays broken cannot be tidied, and may keep the new backup; it is whole all the same.
                if (!saved && fault != FileFault::FromThenOn) EXPECT_EQ(Files(), old);
                if (exists(backup)) EXPECT_NO_THROW(GameData::FromJson(Files().at("p/save.json.bak")));
            }
            EXPECT_GT(failures, 0);
        }
    }
}

TEST_F(SaveFileTest, ARecordThatWouldNotReadBackIsNotSaved) {
    handler.Save(WithGold(1), "p");
    GameData broken = WithGold(2);
    broken.SFXVolume = NAN;
    EXPECT_FALSE(handler.Save(broken, "p"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be verified")));
    EXPECT_EQ(LoadedGold(false), 1);
}

TEST_F(SaveFileTest, AKilledGameLosesNothingThatWasSaved) {
    int gold = 0;
    for (int kill = 0; kill < KillCount(); ++kill) {
        const int saved = KillWhileWriting(gold + 1, [&](int n) { handler.Save(WithGold(n), "p"); });
        gold = LoadedGold(false);
        ASSERT_THAT(gold, AnyOf(saved, saved + 1));
        ASSERT_GE(GameData::FromJson(Files().at("p/save.json.bak")).Currency[CurrencyTypes::GOLD], saved);
    }
}

TEST_F(SaveFileTest, AProfileIdCannotLeaveItsFolder) {
    handler.Save(WithGold(1), "p");
    const auto before = Files();
    const FileDataHandler nested(dataFolder.Path() / "p/inner", "save.json", false);
    std::filesystem::create_directory(dataFolder.Path() / "p/inner");
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "../../p", "a\\b", save.parent_path()}) {
        EXPECT_FALSE(nested.Load(id)) << id;
        nested.Save(WithGold(2), id);
        nested.Delete(id);
        EXPECT_THAT(TakeErrors(), SizeIs(3));
    }
    EXPECT_EQ(Files(), before);
}

TEST_F(SaveFileTest, TheMostRecentProfileWinsAndTheFirstOfEquals) {
    EXPECT_EQ(handler.GetMostRecentlyUpdatedProfileId(), std::nullopt);
    GameData data;
    handler.Save(data, "a");
    ++data.LastUpdated;
    handler.Save(data, "b");
    handler.Save(data, "c");
    PutFile(dataFolder.Path() / "other/notes.txt", "not a profile");
    EXPECT_EQ(handler.GetMostRecentlyUpdatedProfileId(), "b");

    handler.Delete("b");
    handler.Delete("other");
    EXPECT_THAT(handler.LoadAllProfiles(), ElementsAre(Key("a"), Key("c")));
    EXPECT_THAT(Files(), Contains(Key("other/notes.txt")));
}

}  // namespace
