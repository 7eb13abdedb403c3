/*
 * Tests the save file itself: its exact text, its numbers, its backup, and what is left after
 * faults, kills and bad profile ids. The handler under test writes each profile to a folder of its
 * own, with the save and a backup beside it. Most tests use the gold balance as a marker that
 * tells which record a file holds, and compare complete folder contents before and after. Errors
 * are collected by the runtime, and TakeErrors is used to check that each failure is logged as
 * often as expected.
 */
#include <bit>
#include <cmath>
#include <cstdio>
#include <random>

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
        // Without restoring, this shows what the save file alone holds; with it, the backup may
        // step in and the save may be rewritten.
        const auto data = handler.Load("p", allowRestore);
        return data ? data->Currency.at(CurrencyTypes::GOLD) : -1;
    }
    auto Files() const { return FilesIn(dataFolder.Path()); }
    /// The text of one of the record's numbers in its file.
    static std::string Written(const GameData& data, const std::string& key) {
        const std::string text = data.ToJson();
        // The 2 skips the quote and the colon after the key, and the value runs to the next comma.
        // In "SFXVolume":1.0,"MusicVolume" that cuts out 1.0. It works only for a plain number
        // with another field after it, so not for CurTut, which is written last.
        const size_t start = text.find(key) + key.size() + 2;
        return text.substr(start, text.find(',', start) - start);
    }

    FileDataHandler handler{dataFolder.Path(), "save.json", false};
    std::filesystem::path save = dataFolder.Path() / "p/save.json";
    std::filesystem::path backup = dataFolder.Path() / "p/save.json.bak";
};

TEST_F(SaveFileTest, TheFileAndItsBackupHoldExactlyThisText) {
    using namespace std::chrono;
    // The clock is fixed half a second into 2024, which is the 1704067200.5 in the text below. It
    // is set before the restart so that the new runtime uses it.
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
    // The expected bytes are the plain text, each combined by exclusive or with one of the code
    // word's first four characters in turn. The same operation undoes itself, which is how loading
    // gets the text back.
    for (size_t i = 0; i < text.size(); ++i) scrambled[i] ^= ProductSettings::Get().saveCodeWord[i % 4];
    EXPECT_EQ(Files().at("p/secret"), scrambled);
    EXPECT_EQ(scrambling.Load("p"), data);
}

TEST_F(SaveFileTest, NumbersAreWrittenShortWithADecimalPlaceAndReadBackTheSame) {
    // The shorter of the two forms wins for large and tiny values: 1e7 is 1.0e+07 and not
    // 10000000.0, but 16777216.0 beats 1.6777216e+07. Between 0.00001 and a million a float is
    // written out even if that is longer, as with 100000.0 against 1.0e+05.
    const std::pair<float, const char*> volumes[] = {{1, "1.0"},
                                                     {0.1f, "0.1"},
                                                     {-0.0f, "-0.0"},
                                                     {100, "100.0"},
                                                     {3.4e38f, "3.4e+38"},
                                                     {1e38f, "1.0e+38"},
                                                     {3e10f, "3.0e+10"},  // not its exact 30000001024
                                                     {1234567, "1234567.0"},
                                                     {16777216, "16777216.0"},
                                                     {1e7f, "1.0e+07"},
                                                     {100000, "100000.0"},
                                                     {0.00001f, "0.00001"},
                                                     {0.00001234f, "0.00001234"},
                                                     // As a double, its text lies halfway to the next float.
                                                     {7.0385307e-26f, "7.038531e-26"},
                                                     {1e-6f, "1.0e-06"},
                                                     {std::numeric_limits<float>::max(), "3.4028235e+38"},
                                                     {std::numeric_limits<float>::denorm_min(), "1.0e-45"}};
    for (const auto& [volume, text] : volumes) {
        GameData data;
        data.SFXVolume = volume;
        // The text is compared as well as the record, because -0.0 and 0.0 are equal as numbers
        // and a lost sign would go unnoticed.
        EXPECT_EQ(Written(data, "SFXVolume"), text);
        EXPECT_EQ(GameData::FromJson(data.ToJson()), data) << text;
    }
    // Doubles are written out up to a higher limit, below 1e15. From there the shorter form
    // decides: 1e15 gets an exponent, while 1234567890123456.0 is shorter without one.
    const std::pair<double, const char*> moments[] = {{1798618676.7683449, "1798618676.7683449"},
                                                      {1704067200, "1704067200.0"},
                                                      {1e15, "1.0e+15"},
                                                      {1234567890123456.0, "1234567890123456.0"},
                                                      {-1e300, "-1.0e+300"}};
    for (const auto& [moment, text] : moments) {
        GameData data;
        data.LastSaveTime = moment;
        EXPECT_EQ(Written(data, "LastSaveTime"), text);
        EXPECT_EQ(GameData::FromJson(data.ToJson()), data) << text;
    }
}

/// The length of the shortest text in printf's form (`f` or `e`) that reads back as the value, a decimal place added
/// to a whole number; or a length beyond `enough`, when only that matters.
template <class Float>
size_t ShortestLength(Float value, char form, size_t enough) {
    // Tries more and more decimal places until the text reads back. For 1234567 in the e form that
    // is six places, 1.234567e+06, a length of 12.
    for (int places = 0;; ++places) {
        std::array<char, 400> text{};
        const int length = std::snprintf(text.data(), text.size(), fmt::format("%.{}{}", places, form).c_str(), value);
        // Without places printf writes no decimal point, so the 2 accounts for the .0 that the
        // save adds: 5 counts as 5.0.
        const size_t decorated = static_cast<size_t>(length) + (places == 0 ? 2 : 0);
        // This comes before the text is parsed. A huge number with many places could be cut off by
        // the buffer, but its reported length is already beyond enough by then.
        if (decorated > enough) return decorated;
        // A float is parsed as a float directly; going through a double would round twice and
        // could land on a neighbour.
        const Float readBack =
            std::is_same_v<Float, float> ? std::strtof(text.data(), nullptr) : std::strtod(text.data(), nullptr);
        // Comparing bits keeps 0.0 and -0.0 apart, which == would not.
        if (std::bit_cast<std::array<char, sizeof(Float)>>(readBack) ==
            std::bit_cast<std::array<char, sizeof(Float)>>(value))
            return decorated;
    }
}

/// Any finite value at all, or one with a short decimal text such as 1234567 or 4.5e-7.
template <class Float, class Bits>
Float RandomValue(std::mt19937_64& random) {
    // Half of the values have at most eight digits and a power of ten from -20 to 19, which stays
    // finite even as a float. The others are random bits, drawn again while they form an infinity
    // or a NaN.
    if (random() % 2 == 0) {
        const auto digits = static_cast<Float>(random() % 100'000'000);
        return static_cast<Float>(digits * std::pow(10.0, static_cast<int>(random() % 40) - 20));
    }
    for (;;)
        if (const auto value = std::bit_cast<Float>(static_cast<Bits>(random())); std::isfinite(value)) return value;
}

template <class Float>
bool OfOrdinarySize(Float value, Float writtenOutBelow) {
    // Zero has to be named separately, as it lies below the lower limit of 0.00001.
    return value == 0 || (std::abs(value) >= Float(1e-5) && std::abs(value) < writtenOutBelow);
}

// Run with --gtest_repeat=N --gtest_shuffle for N times as many values, each time with another seed.
TEST_F(SaveFileTest, EveryFloatAndDoubleReadsBackExactlyAndIsWrittenInItsShorterForm) {
    // GoogleTest's seed is 0 unless shuffling is on, so a plain run checks the same values each
    // time and a failure can be repeated.
    std::mt19937_64 random(UnitTest::GetInstance()->random_seed());
    for (int i = 0; i < 20'000; ++i) {
        GameData data;
        data.SFXVolume = RandomValue<float, uint32_t>(random);
        data.LastSaveTime = RandomValue<double, uint64_t>(random);
        const GameData readBack = GameData::FromJson(data.ToJson());
        ASSERT_EQ(std::bit_cast<uint32_t>(readBack.SFXVolume), std::bit_cast<uint32_t>(data.SFXVolume))
            << data.ToJson();
        ASSERT_EQ(std::bit_cast<uint64_t>(readBack.LastSaveTime), std::bit_cast<uint64_t>(data.LastSaveTime))
            << data.ToJson();

        // Numbers of ordinary size are written out as saves have always had them, the others in the shorter form.
        const std::string volume = Written(data, "SFXVolume"), moment = Written(data, "LastSaveTime");
        const bool ordinaryVolume = OfOrdinarySize(data.SFXVolume, 1e6f);
        const bool ordinaryMoment = OfOrdinarySize(data.LastSaveTime, 1e15);
        // The written text must never be longer than the shortest plain one. It is measured
        // against the exponent form only outside the ordinary range, since inside it a longer
        // plain text is intended, such as 100000.0.
        for (const char form : {'f', 'e'}) {
            if (form == 'f' || !ordinaryVolume)
                ASSERT_LE(volume.size(), ShortestLength(data.SFXVolume, form, volume.size())) << volume << form;
            if (form == 'f' || !ordinaryMoment)
                ASSERT_LE(moment.size(), ShortestLength(data.LastSaveTime, form, moment.size())) << moment << form;
        }
    }
}

TEST_F(SaveFileTest, ReadingKeepsDefaultsIgnoresStrangersAndUnlocksLevelZeroOnce) {
    const GameData data =
        GameData::FromJson(R"({"UnlockedLevels":[0,0,1,2,1],"SFXVolume":0,"Currency":{"GEM":4},"X":[]})");
    // Level 0 stands in the file twice and comes out once, and the repeated 1 is dropped too. The
    // last check shows the opposite case, where a list without level 0 gets it in front.
    EXPECT_THAT(data.UnlockedLevels, ElementsAre(0, 1, 2));
    // The unknown GEM is left out, while GOLD, which the file does not mention, is there with 0. A
    // volume of 0 is a real value and must not be taken for a missing one.
    EXPECT_THAT(data.Currency, ElementsAre(Pair(CurrencyTypes::GOLD, 0)));
    EXPECT_EQ(data.SFXVolume, 0);
    EXPECT_EQ(data.MusicVolume, 1);
    EXPECT_THAT(GameData::FromJson(R"({"UnlockedLevels":[3]})").UnlockedLevels, ElementsAre(0, 3));
}

TEST_F(SaveFileTest, AnUnreadableOrMissingFileIsRestoredFromItsBackup) {
    handler.Save(WithGold(5), "p");
    const auto good = Files();
    // Several of these are valid JSON with a value that does not fit: 4294967297 would wrap to 1
    // in 32 bits, 3000000000 is beyond int, and 3.5e38 is just above the largest float. None may
    // be rounded or wrapped into a record that looks right.
    for (const char* text : {"", "null", R"({"CurTut":)", R"({"CurTut":"x"})", R"({"Currency":{"GOLD":4294967297}})",
                             R"({"Currency":{"GOLD":3000000000}})", R"({"Currency":{"GOLD":1.5}})",
                             R"({"SFXVolume":1e300})", R"({"MusicVolume":3.5e38})", R"({"UnlockedLevels":null})"}) {
        PutFile(save, text);
        // The load without restoring comes first, since the next line repairs the file. After that
        // repair the folder is as it was, with no copy of the bad text left.
        EXPECT_EQ(LoadedGold(false), -1) << text;
        EXPECT_EQ(LoadedGold(), 5) << text;
        EXPECT_EQ(Files(), good);
    }
    std::filesystem::remove(save);
    // Operations fail from the second one on, so the backup can be read but not copied back. The
    // record is returned all the same, and the following call, with the disk working again,
    // finishes the repair.
    RunWithFault(FileFault::FromThenOn, 2, [&] { EXPECT_EQ(LoadedGold(), 5) << "even when it cannot be copied back"; });
    EXPECT_EQ(handler.GetMostRecentlyUpdatedProfileId(), "p");
    EXPECT_EQ(Files(), good);
}

TEST_F(SaveFileTest, TwoUnreadableFilesAreKeptWhenANewRecordReplacesThem) {
    PutFile(save, "bad save");
    PutFile(backup, "bad backup");
    EXPECT_EQ(LoadedGold(), -1);
    handler.Save(WithGold(1), "p");
    // With no good copy to restore from, both bad texts are kept under their own .damaged names
    // before the new record goes in, and each costs one logged error.
    EXPECT_THAT(Files(),
                IsSupersetOf({Pair("p/save.json.damaged", "bad save"), Pair("p/save.json.bak.damaged", "bad backup")}));
    EXPECT_EQ(LoadedGold(), 1);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(SaveFileTest, ASaveThatFailsAnywhereLeavesBothFilesAsTheyWereAndLogsOnce) {
    // Here -1 stands for a profile that was never saved, the same value LoadedGold gives when
    // nothing loads, so one comparison below serves both starting points.
    for (const int before : {-1, 1}) {
        for (const FileFault fault : {FileFault::Once, FileFault::SilentShortWrite, FileFault::FromThenOn}) {
            int failures = 0;
            ForEachFileOperation([&](int victim) {
                SCOPED_TRACE(fmt::format("{} at {} over {}", EnumName(fault), victim, before));
                // Each round rebuilds the folder, so that the numbered file operation falls at the
                // same point of the save whatever the round before left behind.
                std::filesystem::remove_all(save.parent_path());
                if (before >= 0) handler.Save(WithGold(before), "p");
                const auto old = Files();
                bool saved = false;
                // Ends the loop over victims once the save has finished before reaching the chosen
                // operation, so each operation that it performs is hit in turn.
                if (!RunWithFault(fault, victim, [&] { saved = handler.Save(WithGold(2), "p"); })) return false;

                failures += !saved;
                EXPECT_THAT(TakeErrors(), SizeIs(saved ? 0 : 1));
                // The result and the disk have to agree: success means the new record is readable
                // without the backup, and failure means the earlier one still is.
                EXPECT_EQ(LoadedGold(false), saved ? 2 : before);
                // A disk that stays broken cannot be tidied, and may keep the new backup; it is whole all the same.
                if (!saved && fault != FileFault::FromThenOn) EXPECT_EQ(Files(), old);
                // Even on a disk that stays broken the backup may be old, new or absent, but never
                // half written.
                if (exists(backup)) EXPECT_NO_THROW(GameData::FromJson(Files().at("p/save.json.bak")));
                return true;
            });
            // Proves that the faults really bite: if the save succeeded in all rounds, the checks
            // for a failed one would not have run.
            EXPECT_GT(failures, 0);
        }
    }
}

// A link where a file is staged is nobody's data: written through, it would put the save where it leads, and kept,
// it would end every save to come.
TEST_F(SaveFileTest, ALinkWhereAFileIsStagedIsTakenAwayUnfollowedAndTheGameSaves) {
    const std::filesystem::path elsewhere = dataFolder.Path() / "elsewhere";
    const std::filesystem::path staged[] = {save.string() + ".tmp", backup.string() + ".tmp"};
    handler.Save(WithGold(1), "p");
    // The first round links to a path where nothing exists, the second to an existing file. The
    // links have to be gone after each save, as creating them again would otherwise throw.
    for (const int gold : {2, 3}) {
        const bool toAFile = gold == 3;
        if (toAFile) PutFile(elsewhere, "kept");
        for (const auto& each : staged) create_symlink(elsewhere, each);
        EXPECT_TRUE(handler.Save(WithGold(gold), "p")) << toAFile;
        for (const auto& each : staged) EXPECT_FALSE(is_symlink(each)) << each;
        EXPECT_EQ(LoadedGold(false), gold);
        EXPECT_EQ(GameData::FromJson(Files().at("p/save.json.bak")).Currency[CurrencyTypes::GOLD], gold);
        // In the first round the target must still be absent: a write through the link would have
        // created it.
        EXPECT_EQ(exists(elsewhere), toAFile);
    }
    EXPECT_EQ(Files().at("elsewhere"), "kept");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SaveFileTest, ARecordThatWouldNotReadBackIsNotSaved) {
    handler.Save(WithGold(1), "p");
    GameData broken = WithGold(2);
    // NaN has no JSON number and is not equal to itself, so such a record cannot come back as it
    // was. The save refuses it before the good file is replaced.
    broken.SFXVolume = NAN;
    EXPECT_FALSE(handler.Save(broken, "p"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be verified")));
    EXPECT_EQ(LoadedGold(false), 1);
}

TEST_F(SaveFileTest, AKilledGameLosesNothingThatWasSaved) {
    int gold = 0;
    for (int kill = 0; kill < KillCount(); ++kill) {
        // The count goes on from what the last kill left on disk, so each new record differs from
        // the one already there.
        const int saved = KillWhileWriting(gold + 1, [&](int n) { handler.Save(WithGold(n), "p"); });
        gold = LoadedGold(false);
        // The kill may fall after a record reached the disk but before its save was reported, so
        // one more than the last reported number is allowed. Anything lower would be lost
        // progress.
        ASSERT_THAT(gold, AnyOf(saved, saved + 1));
        // The backup may not lag behind either, as it has to be able to replace the save at once.
        ASSERT_GE(GameData::FromJson(Files().at("p/save.json.bak")).Currency[CurrencyTypes::GOLD], saved);
    }
}

TEST_F(SaveFileTest, AProfileIdCannotLeaveItsFolder) {
    handler.Save(WithGold(1), "p");
    const auto before = Files();
    // The root is two levels down so that the ids have something to hit: from p/inner, both .. and
    // ../../p lead to the real profile p. The absolute path leads there too, because joining an
    // absolute path to a folder discards the folder.
    const FileDataHandler nested(dataFolder.Path() / "p/inner", "save.json", false);
    std::filesystem::create_directory(dataFolder.Path() / "p/inner");
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "../../p", "a\\b", save.parent_path()}) {
        EXPECT_FALSE(nested.Load(id)) << id;
        nested.Save(WithGold(2), id);
        nested.Delete(id);
        // Loading, saving and deleting are each refused with an error of their own.
        EXPECT_THAT(TakeErrors(), SizeIs(3));
    }
    EXPECT_EQ(Files(), before);
}

TEST_F(SaveFileTest, TheMostRecentProfileWinsAndTheFirstOfEquals) {
    EXPECT_EQ(handler.GetMostRecentlyUpdatedProfileId(), std::nullopt);
    GameData data;
    handler.Save(data, "a");
    // One step newer than a is enough for b to win, and c gets the same time to show that a tie
    // goes to the first.
    ++data.LastUpdated;
    handler.Save(data, "b");
    handler.Save(data, "c");
    PutFile(dataFolder.Path() / "other/notes.txt", "not a profile");
    EXPECT_EQ(handler.GetMostRecentlyUpdatedProfileId(), "b");

    handler.Delete("b");
    // A folder without a save file is no profile: it is not listed, and deleting it leaves its
    // contents alone.
    handler.Delete("other");
    EXPECT_THAT(handler.LoadAllProfiles(), ElementsAre(Key("a"), Key("c")));
    EXPECT_THAT(Files(), Contains(Key("other/notes.txt")));
}

}  // namespace
