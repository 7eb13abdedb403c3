/*
 * Checks that a hierarchy of screen controllers gets a single root, that the root's fields can be
 * set by name, that a file search passes over a folder it may not read, and that a second event
 * system goes away. The fixture registers the plugin types before a test spawns anything. The file
 * search runs without the fixture, on a temporary folder and with lowered rights.
 */
#include "Plugins/YwSystem/YwAutoComponents.h"

#include <dirent.h>
#include <unistd.h>

#include <system_error>

#include "Platform/Scene/World.h"
#include "Platform/Storage/TempFolder.h"
#include "Plugins/Types.h"
#include "Plugins/YwSystem/YwFile.h"
#include "Plugins/YwSystem/YwReflection.h"
#include "Support/FileFaults.h"
#include "Support/RuntimeTest.h"

namespace {

class ScreenUtilities : public RuntimeTest {
protected:
    ScreenUtilities() { RegisterPluginTypes(TypeRegistry::Get()); }
};

TEST_F(ScreenUtilities, TheTopObjectGetsOneRootWhoseFieldsCanBeReachedByName) {
    // The controllers sit at different depths, B below A and C directly under the top, so a root
    // made for each controller would show in the count.
    const auto top = Spawn(R"({"children": {"A": {"children": {"B": {"components": {"YwAutoController": {}}}}},
                                            "C": {"components": {"YwAutoController": {}}}}})");
    ASSERT_EQ(FindAll<YwRoot>().size(), 1u);
    YwRoot& root = *top->GetComponent<YwRoot>();

    YwReflection::SetPropValue(root, "PreventLoadCallBack", true);
    EXPECT_TRUE(root.PreventLoadCallBack);
    EXPECT_THROW(YwReflection::GetPropValue<int>(root, "PreventLoadCallBack"), std::invalid_argument);
    EXPECT_THROW(YwReflection::GetPropValue<bool>(root, "Absent"), std::invalid_argument);
}

/// While it lives, a process of the superuser acts as an ordinary user, so that a folder's permissions hold for it.
class AsOrdinaryUser {
public:
    // Only the effective user id changes. The real one stays 0, which lets the destructor switch
    // back.
    AsOrdinaryUser() : root(::geteuid() == 0) {
        if (root && ::seteuid(65534) != 0) throw std::system_error(errno, std::generic_category(), "seteuid");
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    ~AsOrdinaryUser() {
        if (root && ::seteuid(0) != 0) std::abort();
    }

private:
    bool root;
};

bool CanRead(const std::filesystem::path& folder) {
    DIR* const open = ::opendir(folder.c_str());
    if (open) ::closedir(open);
    return open != nullptr;
}

TEST(YwFileTest, ASearchPassesOverAFolderThatMayNotBeRead) {
    namespace fs = std::filesystem;
    const Platform::TempFolder temp;
    const fs::path root = temp.Path();
    for (const char* file : {"a/Panel.prefab.json", "a/b/Panel.prefab.json", "c/d/Panel.prefab.json", "e/Other.json"})
        PutFile(root / file, "{}");
    // The ordinary user must be able to enter the top folder, or the search would stop there and
    // prove nothing about "a".
    permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                          fs::perms::others_exec);
    permissions(root / "a", fs::perms::none);

    std::optional<fs::path> found;
    bool couldRead = false;
    {
        const AsOrdinaryUser user;
        couldRead = CanRead(root / "a");
        if (!couldRead) EXPECT_NO_THROW(found = YwFile::DirSearch(root, "Panel.prefab.json"));
    }
    // This waits until the first user is back, since an ordinary user may not change another's
    // folder, and comes before the skip, which leaves the function, so that the folder can be
    // removed.
    permissions(root / "a", fs::perms::owner_all);
    if (couldRead) GTEST_SKIP() << "this process reads every folder";
    EXPECT_EQ(found, root / "c/d/Panel.prefab.json");
}

TEST_F(ScreenUtilities, OnlyTheFirstEventSystemStays) {
    const auto first = Make<YwEventSystemAutoDestroy>(), second = Make<YwEventSystemAutoDestroy>();
    Step();
    EXPECT_FALSE(second);
    World::Get().UnloadScenes();
    EXPECT_TRUE(first);
}

}  // namespace
