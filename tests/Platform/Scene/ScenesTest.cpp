/*
 * Loads a scene of two probes, A and B, beside the roots Old and Kept, and checks what goes, what
 * stays and in which order the calls come. The probes and a listener on `loaded` write to one
 * Journal, which During empties before an action and reads after it. A load is carried out by the
 * frames stepped after the call.
 */
#include "Platform/Scene/Scenes.h"

#include "Platform/Scene/Probe.h"

using namespace Platform;
using testing::ElementsAre, testing::HasSubstr, testing::StartsWith;

namespace {

class ScenesTest : public ProbeTest {
protected:
    ScenesTest() {
        AddFile("Scenes/Yard.scene.json",
                R"({"children": {"A": {"components": {"Probe": {}}}, "B": {"components": {"Probe": {}}}}})");
        const auto listener = SceneObject::Create("Kept");
        // Marking the child keeps its whole tree, root included, so the listener on Kept outlives
        // a single load and can still note the scene's name.
        SceneObject::Create("Child", listener)->KeepAcrossLoads();
        Scenes::Get().loaded.Connect(*listener, [](const std::string& name, LoadSceneMode) { Journal::Note(name); });
    }
    static std::vector<std::string> Roots() {
        std::vector<std::string> names;
        for (const SceneObject& root : World::Get().Roots()) names.push_back(root.Name());
        return names;
    }

    // Built before the constructor's body runs, so Old comes ahead of Kept among the roots.
    Ref<Probe> old = MakeProbe("Old");
};

TEST_F(ScenesTest, ASingleLoadReplacesAllButTheMarkedTreesInTheNextFrame) {
    Step();
    EXPECT_EQ(During([] { Scenes::Load("Yard", LoadSceneMode::Single); }), "");
    EXPECT_THAT(DuringFrame(),
                StartsWith("Old.disable Old.destroy A.awake A.enable B.awake B.enable Yard A.start B.start A.update"));
    EXPECT_THAT(Roots(), ElementsAre("Kept", "A", "B"));
}

TEST_F(ScenesTest, AnAdditiveLoadInTheBackgroundReportsItsProgress) {
    const auto load = Scenes::LoadAsync("Yard", LoadSceneMode::Additive);
    // The cap of 9 samples ends the loop even when a load never finishes.
    std::vector<float> progress{load->Progress()};
    while (!load->IsDone() && progress.size() < 9) Step(), progress.push_back(load->Progress());
    EXPECT_THAT(progress, ElementsAre(0, 0.5f, 1));
    EXPECT_THAT(Roots(), ElementsAre("Old", "Kept", "A", "B"));
}

TEST_F(ScenesTest, ASceneThatCannotBeLoadedUnloadsNothing) {
    const auto load = Scenes::Load("Absent", LoadSceneMode::Single);
    EXPECT_THAT(DuringFrame(), testing::Not(HasSubstr("Absent")));
    EXPECT_TRUE(load->IsDone() && load->Error() && old);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scenes/Absent.scene.json")));
}

}  // namespace
