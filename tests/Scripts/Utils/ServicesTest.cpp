/*
 * Drives the kit's singletons, logger, events, delayed calls, binary texts and stored
 * notifications on a Runtime made afresh for each test. The storage tests follow a text from
 * SetString into a file of the data folder named by its key, and back through GetString. What a
 * write does beside its own file is judged by comparing FilesIn before and after. Two of them swap
 * in a file system that acts in the middle of a write, and put a plain one back before they read
 * the results.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "Platform/Storage/Files.h"
#include "Platform/Storage/KeyValueStore.h"
#include "Scripts/Utils/Behaviours/ObjectFinder.h"
#include "Scripts/Utils/DataHelper/BinaryStorageUtils.h"
#include "Scripts/Utils/Events/EventManager.h"
#include "Scripts/Utils/KitTest.h"
#include "Scripts/Utils/Log/XqLogger.h"
#include "Scripts/Utils/Notifications/Notifications.h"
#include "Scripts/Utils/Routines/DelayedCalls.h"
#include "Scripts/Utils/Routines/Executors.h"
#include "Support/FileFaults.h"
#include "common/Settings/ProductSettings.h"

using namespace Games::Scripts::Utils;
using Log::XqLogger;
using testing::Contains;
using testing::Pair;

namespace {

using KitServices = KitTest;

TEST_F(KitServices, ASingletonIsFoundEvenWhenInactiveAndEndsWithItsScene) {
    // The finder's own object is inactive, and PopupHolder is listed twice.
    Spawn(R"({"active": false, "children": {"Popups": {}, "Spare": {}}, "components": {"ObjectFinder":
        {"objects": [{"type": "PopupHolder", "transform": "Popups"}, {"type": "PopupHolder", "transform": "Spare"}]}}})");
    // Of two entries with the same type the first in the list wins, so Popups is found and Spare
    // is not. A type without an entry gives an empty reference, and the last check shows that
    // nothing is logged for it.
    EXPECT_EQ(ObjectFinder::GetObject(ObjectID::PopupHolder)->GetObject().Name(), "Popups");
    EXPECT_FALSE(ObjectFinder::GetObject(ObjectID::ScreenHolder));

    World::Get().UnloadScenes();
    // The scene's finder went with its scene, so Instance() comes up with another one, told apart
    // by the name of its object.
    EXPECT_EQ(ObjectFinder::Instance().GetObject().Name(), "ObjectFinder Singleton");
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(KitServices, TheLoggerPassesWhatIsSeriousEnough) {
    Spawn(R"({"components": {"XqLogger": {"logFilter": "Warning"}}})");
    // With logging on, the Warning filter drops only "plain". With logging off nothing passes, not
    // even errors, so each of the other texts is expected once and not twice.
    for (const bool enabled : {true, false}) {
        XqLogger::Instance().SetEnableLog(enabled);
        XqLogger::Log("plain");
        XqLogger::LogWarning("warning");
        XqLogger::LogError("error");
        XqLogger::LogException("exception");
    }
    EXPECT_THAT(log, ElementsAre("warning", "error", "exception"));
    // A warning is logged but does not count as an error.
    EXPECT_THAT(TakeErrors(), ElementsAre("error", "exception"));
}

TEST_F(KitServices, HandlersWithoutArgumentTakePrecedenceForGood) {
    using namespace EventManager;
    constexpr EventID id{1};
    std::string heard;
    // Declared ahead of its handler and captured by reference, because the handler needs the
    // Listener that AddListener returns only afterwards.
    Listener once{};
    // Removes itself while it is being called. The handler behind it must still get the same
    // event, hence "once a " from the first dispatch.
    once = AddListener(id, [&](const std::any&) { RemoveListener(id, once), heard += "once "; });
    // A string literal is held in std::any as const char*, and any_cast wants exactly that type:
    // asking for std::string would throw.
    AddListener(id, [&](const std::any& word) { heard += std::any_cast<const char*>(word); });
    Dispatch(id, "a ");
    Dispatch(id, "b ");
    Dispatch(EventID{2}, "other ");

    // While a handler without argument is there, the one with an argument is passed over, so "c "
    // is not heard. Removing the plain handler does not bring the other back: "d " is not heard
    // either, though its handler was never removed.
    const Listener plain = AddListener(id, [&] { heard += "plain"; });
    Dispatch(id, "c ");
    RemoveListener(id, plain);
    Dispatch(id, "d ");
    EXPECT_EQ(heard, "once a b plain");
}

TEST_F(KitServices, DelayedCallsComeInTheirFrameAndOutliveTheAsker) {
    using namespace Extension;
    std::vector<std::pair<std::string, int64_t>> calls;
    const auto note = [&](std::string name) {
        // The name is copied because the parameter is gone by the time the call comes; the list is
        // shared by reference and outlives all the steps.
        return [&calls, name] { calls.emplace_back(name, Time::FrameCount()); };
    };
    const Ref<Component> asker = Make<ObjectFinder>();
    RoutineHandle calledOff;
    // Half a frame past the ninth, so that the call falls clearly in frame 10 whatever the
    // rounding of the frame times.
    GameExtension::TimeOut(asker, 9.5f * FrameTime, note("time"));
    GameExtension::WaitUntil(asker, [] { return Time::FrameCount() >= 5; }, note("until"));
    GameExtension::Wait2NewFrame(asker, note("two"));
    GameExtension::WaitEndOfFrame(asker, note("end"));
    GameExtension::WaitNewFrame(asker, note("one"));
    GameExtension::WaitNewFrame(asker, note("never"), calledOff);
    // Called off before the first step, so "never" must not turn up in the list.
    Executors::StopIEnumerator(calledOff);
    // The asker goes before any frame has passed, yet the calls that were not called off still
    // come.
    Destroy(asker);
    Step(20);
    // Within frame 1, "one" comes before "end" although it was asked for later: the end of the
    // frame is after its start.
    EXPECT_THAT(calls, ElementsAre(Pair("one", 1), Pair("end", 1), Pair("two", 2), Pair("until", 5), Pair("time", 10)));
}

TEST_F(KitServices, BinaryTextsStayInTheDataFolderAndDamageIsNoticed) {
    using namespace DataHelper::BinaryStorageUtils;
    // The length is given because the text has a null character inside: V, i, three bytes for the
    // accented letter, t, the null and the exclamation mark make 8.
    const std::string text("Việt\0!", 8);
    EXPECT_EQ(GetString("note", "none"), "none");
    // The second text is shorter, so anything left of the first would show up behind it.
    SetString("note", "a longer text that is replaced");
    SetString("note", text);
    RestartKit();
    EXPECT_EQ(GetString("note", "none"), text);

    // A file cut short is an error and is not taken for a missing key, which would give the
    // default.
    resize_file(dataFolder.Path() / "note", 4);
    EXPECT_ANY_THROW(GetString("note"));
    // A staged copy's name adds a backslash and three characters to the key, so 251 bytes become
    // 255, the usual limit for a file name. Keys of 252, 255 and 256 bytes are refused below,
    // whether or not the key alone would fit.
    const std::string longest(251, 'k');
    SetString(longest, "x");
    EXPECT_EQ(GetString(longest), "x");
    for (const std::string& key : std::vector<std::string>{"../note", "/tmp/note", "a/b", "a\\b", "..", "",
                                                           longest + "k", longest + "kkkk", longest + "kkkkk"}) {
        EXPECT_THROW(SetString(key, "x"), std::invalid_argument) << key.size();
        EXPECT_THROW(GetString(key), std::invalid_argument) << key.size();
    }
}

TEST_F(KitServices, BinaryKeysCannotNameWhatTheGameKeeps) {
    using namespace DataHelper::BinaryStorageUtils;
    Platform::KeyValueStore::Get().SetString("cards", "kept");
    create_directories(dataFolder.Path() / "Hero");
    // Names are compared without regard to case: "hero" is refused because of the folder Hero,
    // which is there already. Reading is refused just as writing is.
    for (const std::string& key :
         std::vector<std::string>{"prefs.json", "Prefs.JSON", "prefs.json.tmp", "prefs.json.damaged2", "Screenshots",
                                  "hero", ProductSettings::Get().saveProfile}) {
        EXPECT_THROW(SetString(key, "x"), std::invalid_argument) << key;
        EXPECT_THROW(GetString(key), std::invalid_argument) << key;
    }
    RestartKit();
    EXPECT_EQ(Platform::KeyValueStore::Get().GetString("cards"), "kept");

    // Only whole names are reserved, so a key that merely begins like one is accepted.
    SetString("prefs.json5", "a kit file");
    SetString("Hero.txt", "another");
    EXPECT_EQ(GetString("prefs.json5"), "a kit file");
    EXPECT_TRUE(exists(dataFolder.Path() / "Hero.txt")) << "a key is still its file's name";
}

TEST_F(KitServices, WritingABinaryTextTouchesNoOtherFileEvenWhenItFails) {
    using namespace DataHelper::BinaryStorageUtils;
    const std::filesystem::path folder = dataFolder.Path();
    // A file and a folder sit at names that a write of "a" or "old" might pick for a temporary
    // copy. Neither may be overwritten, and neither may make the write fail.
    SetString("a.tmp", "another key's");
    PutFile(folder / "old.tmp/save.json", "a profile");
    SetString("a", "new");
    EXPECT_EQ(GetString("a.tmp"), "another key's");
    SetString("old", "new");
    EXPECT_EQ(GetString("a"), "new");
    EXPECT_EQ(GetString("old"), "new");
    auto others = FilesIn(folder);
    others.erase("a");
    // Makes sure that the listing reaches into folders, as the comparisons below rely on it.
    EXPECT_THAT(others, Contains(Pair("old.tmp/save.json", "a profile")));

    for (const FileFault fault : {FileFault::Once, FileFault::FromThenOn, FileFault::SilentShortWrite}) {
        ForEachFileOperation([&](int victim) {
            const bool reached = RunWithFault(fault, victim, [&] {
                try {
                    SetString("a", "newer");
                } catch (const std::exception&) {
                    // Either text is fine; what matters is the rest of the folder.
                }
            });
            // The write has fewer operations than this victim's number, so every one of them has
            // had its turn with this fault.
            if (!reached) return false;
            auto after = FilesIn(folder);
            after.erase("a");
            // What a clean-up could not remove, as the disk failed it too, stays under a name that no key can take.
            std::erase_if(after, [&](const auto& file) {
                // The order matters: remove runs only for a name that is new and begins as a
                // staged copy of "a". An entry is dropped from the listing only if its file could
                // really be deleted, which also clears the folder for the next round.
                return !others.contains(file.first) && file.first.starts_with("a\\") && remove(folder / file.first);
            });
            EXPECT_EQ(after, others) << EnumName(fault) << victim;
            // The text must be wholly the old or the new one; a mixture, or an error on reading,
            // fails here.
            EXPECT_THAT(GetString("a"), testing::AnyOf("new", "newer")) << EnumName(fault) << victim;
            return true;
        });
    }
}

/// Has another process act in the midst of a write: at the first folder that it makes sure of, or at the first name
/// where it makes a file, just before.
class Meanwhile final : public Platform::FileSystem {
public:
    std::function<void()> atFolder;
    std::function<void(const Path&)> atCreate;

    void CreateFolders(const Path& folder) override {
        // The hook is emptied before it is called, so it acts once. One that writes a key itself
        // comes through here again and would otherwise call itself without end.
        if (const auto now = std::exchange(atFolder, nullptr)) now();
        FileSystem::CreateFolders(folder);
    }
    void Create(const Path& file, std::string_view bytes) override {
        // Runs before the file is made and learns its name, so the hook can occupy that very name
        // first.
        if (const auto now = std::exchange(atCreate, nullptr)) now(file);
        FileSystem::Create(file, bytes);
    }
};

TEST_F(KitServices, AKeyWrittenMeanwhileKeepsItsText) {
    using namespace DataHelper::BinaryStorageUtils;
    const auto meanwhile = std::make_shared<Meanwhile>();
    // A second key is written while the write of "a" is under way, under a name that "a" might
    // have used for its copy.
    meanwhile->atFolder = [] { SetString("a.tmp", "meanwhile"); };
    Platform::FileSystem::Replace(meanwhile);
    SetString("a", "new");
    Platform::FileSystem::Replace(std::make_shared<Platform::FileSystem>());
    EXPECT_EQ(GetString("a.tmp"), "meanwhile");
    EXPECT_EQ(GetString("a"), "new");
}

TEST_F(KitServices, ALinkWhereAWriteWouldStageIsNotFollowedAndTheWriteStillSucceeds) {
    using namespace DataHelper::BinaryStorageUtils;
    const std::filesystem::path folder = dataFolder.Path();
    // The folder exists and the file does not, so following a link to it would create the file and
    // be noticed.
    const std::filesystem::path missing = folder / ProductSettings::Get().saveProfile / "save.json";
    create_directories(missing.parent_path());
    SetString("a", "old");
    std::filesystem::path link;
    const auto meanwhile = std::make_shared<Meanwhile>();
    // Remembers the name as it plants the link, since the write chooses that name itself.
    meanwhile->atCreate = [&](const std::filesystem::path& staged) { create_symlink(missing, link = staged); };
    Platform::FileSystem::Replace(meanwhile);
    SetString("a", "new");
    Platform::FileSystem::Replace(std::make_shared<Platform::FileSystem>());

    EXPECT_EQ(GetString("a"), "new");
    // symlink_status looks at the entry itself, so a link that ended up in the key's place would
    // not pass for a file.
    EXPECT_TRUE(is_regular_file(symlink_status(folder / "a")));
    EXPECT_FALSE(exists(missing));
    EXPECT_EQ(link.parent_path(), folder);
    EXPECT_THAT(link.filename().string(), testing::StartsWith("a\\"));
    EXPECT_TRUE(is_symlink(link)) << "the write did not make it, so it is not the write's to take away";
}

/// Makes a file, link or folder look as if it was last written some time ago.
void Backdate(const std::filesystem::path& path, std::chrono::minutes age) {
    // Files are stamped by the system's clock and not by the fixture's `now`, so the age is
    // counted from the former.
    const auto then = std::chrono::system_clock::now() - age;
    const auto seconds = std::chrono::floor<std::chrono::seconds>(then.time_since_epoch());
    const timespec times[2] = {{.tv_sec = seconds.count(), .tv_nsec = 0}, {.tv_sec = seconds.count(), .tv_nsec = 0}};
    // Without AT_SYMLINK_NOFOLLOW the times of a link's target would change and the link would
    // stay young.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

TEST_F(KitServices, AWriteTakesAwayOnlyWhatAWriteOfItsKeyLeftStagedAnHourAgo) {
    using namespace DataHelper::BinaryStorageUtils;
    using std::chrono::minutes;
    const std::filesystem::path folder = dataFolder.Path(), target = folder / "target";
    PutFile(target, "kept");
    enum Kind { File, Link, Folder };
    const struct {
        std::string name;
        Kind kind;
        minutes age;
        bool takenAway;
    } left[] = {
        {"a\\x7q", File, minutes(120), true},     // what a write cut short left
        {"a\\x7r", File, minutes(30), false},     // too young to be sure that no write is still at work there
        {"a\\l1k", Link, minutes(120), true},     // taken away, not followed
        {"a\\d1r", Folder, minutes(120), false},  // a folder may hold anything
        {"a\\x7qq", File, minutes(120), false},   // no staged copy's name
        {"b\\x7q", File, minutes(120), false},    // another key's
    };
    for (const auto& each : left) {
        const std::filesystem::path path = folder / each.name;
        if (each.kind == File) PutFile(path, "left");
        if (each.kind == Link) create_symlink(target, path);
        if (each.kind == Folder) PutFile(path / "inside", "kept");
        // Comes last, as putting a file into a folder renews the folder's own time.
        Backdate(path, each.age);
    }
    SetString("a", "new");
    EXPECT_EQ(GetString("a"), "new");
    for (const auto& each : left) EXPECT_EQ(exists(symlink_status(folder / each.name)), !each.takenAway) << each.name;
    // Taking the link away must leave the file that it points to.
    EXPECT_THAT(FilesIn(folder), testing::Contains(Pair("target", "kept")));
}

TEST_F(KitServices, TwoProcessesWriteOneKeyWithoutFailingEachOther) {
    using namespace DataHelper::BinaryStorageUtils;
    constexpr int Writes = 2000;
    const auto failures =
        WriteInTwoProcesses(Writes, [](int writer, int n) { SetString("a", fmt::format("{}:{}", writer, n)); });
    EXPECT_THAT(failures, ElementsAre(0, 0));
    // Whichever process writes last, that is its own final write, numbered 1999.
    EXPECT_THAT(GetString("a"), testing::AnyOf(fmt::format("0:{}", Writes - 1), fmt::format("1:{}", Writes - 1)));
    // Neither process may leave a staged copy behind.
    EXPECT_THAT(FilesIn(dataFolder.Path()), ElementsAre(testing::Key("a")));
}

TEST_F(KitServices, PendingNotificationsComeBackAsTheyWereStored) {
    using namespace Notifications;
    const DefaultSerializer serializer(dataFolder.Path() / "notifications.json");
    // No file yet means no notifications, not an error.
    EXPECT_THAT(serializer.Deserialize(), IsEmpty());
    // One entry has its fields filled, with text beyond ASCII, and the other has little but its 8,
    // so fields left at their defaults must come back too.
    const std::vector<PendingNotification> pending{{7, "gifts", "Quà", "Come back", "day=2", ToUtc(now)}, {8}};
    serializer.Serialize(pending);
    EXPECT_EQ(serializer.Deserialize(), pending);
}

}  // namespace
