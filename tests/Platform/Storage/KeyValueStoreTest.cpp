/*
 * Checks that a key-value store keeps its file whole and current through damaged content, failing
 * file operations, links in the way and a killed writer. Most tests change a store and then read
 * the file through a second one, so that what is held in memory cannot hide what is missing on
 * disk. Failures to read or write show up as logged errors, which TakeErrors hands over.
 */
#include "Platform/Storage/KeyValueStore.h"

#include "Platform/Storage/Files.h"
#include "Support/FileFaults.h"
#include "Support/RuntimeTest.h"

namespace {

using namespace Platform;
using namespace testing;

class KeyValueStoreTest : public RuntimeTest {
protected:
    // Opens a new store on each call, so the answer comes from the file. "absent" stands for a
    // missing key.
    std::string OnDisk(std::string_view key) const { return KeyValueStore(file).GetString(key, "absent"); }

    std::filesystem::path file = dataFolder.Path() / "prefs.json";
};

TEST_F(KeyValueStoreTest, EveryChangeIsOnDiskAtOnce) {
    KeyValueStore& store = KeyValueStore::Get();
    store.SetString("name", "Zoë \"Z\"\n");
    store.SetString("bad", "x");
    EXPECT_EQ(OnDisk("name"), "Zoë \"Z\"\n");
    // SetAside moves the value to another key and returns that key; the old one is then free.
    EXPECT_EQ(OnDisk(store.SetAside("bad")), "x");
    EXPECT_EQ(OnDisk("bad"), "absent");
}

TEST_F(KeyValueStoreTest, ADamagedFileIsSetAsideAndNoEarlierOneIsOverwritten) {
    // Not all of these are broken JSON: a list, a null and a value that is not a string are well
    // formed but no map of strings.
    const std::vector<std::string> damaged{"", R"({"a": "tru)", "[1]", R"({"a": 1})", "null"};
    for (const std::string& text : damaged) {
        PutFile(file, text);
        KeyValueStore(file).SetString("b", "new");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json"))) << text;
        EXPECT_EQ(OnDisk("b"), "new");
    }
    // Looked at after the whole round, since a later copy could have replaced an earlier one.
    for (const std::string& text : damaged)
        EXPECT_THAT(FilesIn(dataFolder.Path()), Contains(Pair(StartsWith("prefs.json.damaged"), text)));
}

TEST_F(KeyValueStoreTest, AWriteThatFailsAnywhereKeepsTheOldFileAndGoesOutWithTheNext) {
    KeyValueStore& store = KeyValueStore::Get();
    for (const FileFault fault : {FileFault::Once, FileFault::FromThenOn, FileFault::SilentShortWrite}) {
        int failures = 0;
        ForEachFileOperation([&](int victim) {
            // Puts the same state on disk before each victim, so "old" below can come only from a
            // write that failed.
            store.SetString("key", "old");
            if (!RunWithFault(fault, victim, [&] { store.SetString("key", "new"); })) return false;
            const size_t errors = TakeErrors().size();
            failures += static_cast<int>(errors);
            // One logged error must mean that the old file is untouched, and none that the new
            // value arrived. A short write that nobody reports has to be noticed by the store
            // itself.
            EXPECT_EQ(OnDisk("key"), errors == 1 ? "old" : "new") << EnumName(fault) << victim;
            // Writing a different key also brings out the change that failed, because the store
            // still holds it in memory.
            store.SetString("other", "x");
            EXPECT_EQ(OnDisk("key"), "new");
            return true;
        });
        // Without this the test would pass even if no fault ever led to a failure.
        EXPECT_GT(failures, 0) << EnumName(fault);
    }
}

/// Has another process put a link where a file is staged, just after the writer has cleared the name.
class LinkingMeanwhile final : public FileSystem {
public:
    explicit LinkingMeanwhile(Path target) : target(std::move(target)) {}
    void RemoveFile(const Path& file) override {
        FileSystem::RemoveFile(file);
        // Strikes once, after the first removal, and leaves later ones alone.
        if (std::exchange(armed, false)) create_symlink(target, file);
    }

private:
    Path target;
    bool armed = true;
};

TEST_F(KeyValueStoreTest, ALinkWhereTheFileIsStagedIsTakenAwayUnfollowedButAFolderIsKept) {
    const std::filesystem::path staged = dataFolder.Path() / "prefs.json.tmp", target = dataFolder.Path() / "target";
    KeyValueStore& store = KeyValueStore::Get();
    for (const bool toFolder : {false, true}) {
        if (toFolder) create_directory(target);
        // In the first round the target does not exist, so writing through the link would create
        // it; the check of exists(target) would catch that.
        create_symlink(target, staged);
        store.SetString("key", toFolder ? "to a folder" : "to nothing");
        EXPECT_THAT(TakeErrors(), IsEmpty()) << toFolder;
        EXPECT_FALSE(is_symlink(staged)) << toFolder;
        EXPECT_EQ(exists(target), toFolder);
        EXPECT_EQ(OnDisk("key"), toFolder ? "to a folder" : "to nothing");
    }
    // One that comes after the name was cleared is neither followed nor taken away: that write fails.
    remove(target);
    FileSystem::Replace(std::make_shared<LinkingMeanwhile>(target));
    store.SetString("key", "meanwhile");
    // The file system is shared by all that runs, so the plain one has to be back before the
    // writes below.
    FileSystem::Replace(std::make_shared<FileSystem>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
    EXPECT_TRUE(is_symlink(staged));
    EXPECT_FALSE(exists(target));
    remove(staged);
    // A folder may hold anything: it stays, and so does the failure.
    PutFile(staged / "inside", "kept");
    store.SetString("key", "new");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
    // The last write that succeeded; neither "meanwhile" nor "new" has reached the file.
    EXPECT_EQ(OnDisk("key"), "to a folder");
    EXPECT_THAT(FilesIn(dataFolder.Path()), ElementsAre(Key("prefs.json"), Pair("prefs.json.tmp/inside", "kept")));
}

TEST_F(KeyValueStoreTest, AKilledWriterLosesNothingThatWasWritten) {
    int stored = 0;
    for (int kill = 0; kill < KillCount(); ++kill) {
        // A new store in each round reads what the killed writer left, as a restarted program
        // would.
        KeyValueStore store(file);
        const int written = KillWhileWriting(stored + 1, [&](int n) { store.SetString("n", std::to_string(n)); });
        stored = std::stoi(OnDisk("n"));
        // A write can reach the disk just before the kill and not be counted any more, hence one
        // more than `written` is allowed. Fewer would be a loss. The number read back is where the
        // next round goes on, so a wrong one ends the test.
        ASSERT_THAT(stored, AnyOf(written, written + 1));
    }
}

}  // namespace
