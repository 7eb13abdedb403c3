/*
 * Follows singletons through creation, duplicates, destruction, scene loads and a restart of the
 * runtime. One plain type and two component types are enough, and the runtime's log shows whether
 * an instance was found or had to be made.
 */
#include "Platform/Scene/Scenes.h"
#include "Support/RuntimeTest.h"
#include "common/Singleton/MonoSingleton.h"

namespace {

using namespace Pellorin::Utilities::Singleton;
using testing::ElementsAre;
using testing::IsEmpty;

struct Tally : Singleton<Tally> {
    int count = 0;
};
struct Guard : MonoSingleton<Guard> {};
struct Keeper : PersistentMonoSingleton<Keeper> {};
// Asks for the Keeper from its own `Awake`, so that the lookup can come before the Keeper beside
// it has woken.
struct EarlyBird : Component {
    void Awake() override { Keeper::Instance(); }
};

using SingletonTest = RuntimeTest;

TEST_F(SingletonTest, APlainOneIsMadeOncePerRuntime) {
    EXPECT_FALSE(Tally::IsExist());
    ++Tally::Instance().count;
    EXPECT_EQ(Tally::Instance().count, 1);
    // One line for three uses: the first call makes the instance and the later ones find it.
    EXPECT_THAT(log, ElementsAre("<color=red>Tally instance is null!!! Auto create new instance!!!</color>"));
    Restart();
    EXPECT_EQ(Tally::Instance().count, 0);
}

TEST_F(SingletonTest, TheFirstToWakeIsTheInstanceAndALaterOneRemovesItsObject) {
    const Ref<Guard> first = Make<Guard>();
    const Ref<SceneObject> second = Make<Guard>()->GetObject();
    Step();
    EXPECT_EQ(&Guard::Instance(), first.Get());
    EXPECT_FALSE(second);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(SingletonTest, ADestroyedOrInactiveOneIsReplacedByInstanceAlone) {
    TypeRegistry::Get().Add<Guard>();
    // Neither the inactive Guard nor the destroyed one may count, so `Existing` finds nothing and
    // `Instance` makes a new one, named after its type.
    Spawn(R"({"active": false, "components": {"Guard": {}}})");
    Destroy(Make<Guard>());
    Step();
    EXPECT_FALSE(Guard::Existing());
    EXPECT_EQ(Guard::Instance().GetObject().Name(), "Guard");
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SingletonTest, APersistentOneFoundBeforeItWokeStaysAndSurvivesSceneLoads) {
    TypeRegistry::Get().Add<EarlyBird, Keeper>();
    const Ref<SceneObject> placed = Spawn(R"({"components": {"EarlyBird": {}, "Keeper": {}}})");
    // An ordinary Guard serves as the contrast: the scene load removes it, while the Keeper's
    // object stays.
    Make<Guard>();
    AddFile("Scenes/Bare.scene.json", "{}");
    Scenes::Load("Bare", LoadSceneMode::Single);
    Step(2);
    EXPECT_EQ(&Keeper::Instance().GetObject(), placed.Get());
    EXPECT_FALSE(Guard::IsExist());
}

}  // namespace
