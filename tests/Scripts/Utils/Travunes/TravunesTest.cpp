/*
 * Tests the data holder, the caching loads, component references and the atlas loader against
 * small content files kept in memory. The fixture supplies one prefab with the component and one
 * without, and names a third that has no file, so that a load can fail in two ways. Loads end in
 * later frames, so the tests step frames or await a task between a request and the check of its
 * outcome.
 */
#include "Scripts/Utils/KitTest.h"
#include "Scripts/Utils/Singleton/ScriptableObjectSingleton.h"
#include "Scripts/Utils/Travunes/AtlasLoader.h"
#include "Scripts/Utils/Travunes/TravuneManager.h"

using namespace Games::Scripts::Utils;
using namespace Travunes;

namespace {

struct Prices : Singleton::ScriptableObjectSingleton<Prices> {};
struct Early : AddressScriptableSingleton<Early> {};
struct Late : AddressScriptableSingleton<Late> {};
struct Lamp : Component {};

class KitAssets : public KitTest {
protected:
    KitAssets() {
        TypeRegistry::Get().Add<Prices, Early, Late, Lamp>();
        AddFile("Lamp.prefab.json", R"({"position": [1, 0], "components": {"Lamp": {}}})");
        AddFile("Bare.prefab.json", "{}");
    }

    const ComponentReference<Lamp> lamp{"Lamp.prefab"}, bare{"Bare.prefab"}, missing{"Missing.prefab"};
};

TEST_F(KitAssets, TheHolderAnswersOnceEveryLoadHasEnded) {
    AddFile("Data/Singleton/Holder.asset.json", R"({"type": "TravuneDataHolder", "dataReferenceInfos": [
        {"typeName": "Prices", "dataRef": "Prices.asset"}, {"typeName": "Early", "dataRef": "Early.asset"},
        {"typeName": "Late", "dataRef": "Late.asset"}, {"typeName": "Lost", "dataRef": "Lost.asset"}]})");
    for (const std::string type : {"Prices", "Early", "Late"})
        AddFile(type + ".asset.json", R"({"type": ")" + type + R"("})");
    AddFile("Lost.asset.json", "{}");  // which cannot be loaded
    // Loaded by address first, so that the comparison below shows the singleton to be the same
    // asset that an ordinary load gives.
    const auto loadedBefore = Assets::LoadNow<Prices>("Prices.asset");

    TravuneDataHolder::Instance()->Initialize();
    EXPECT_FALSE(Prices::Instance());
    // Asking too soon is part of the test: `Early` goes on giving this null after its asset has
    // been loaded, while `Late`, first asked at the end, finds its own. `Prices` has the other
    // base and looks again.
    EXPECT_FALSE(Early::GetInstance());
    // The holder gets there although `Lost` cannot be loaded, so a failed load counts as ended
    // too.
    ASSERT_TRUE(RunUntil([] { return TravuneDataHolder::Instance()->Initialized(); }));
    EXPECT_EQ(Prices::Instance(), loadedBefore);
    EXPECT_TRUE(Late::GetInstance());
    EXPECT_FALSE(Early::GetInstance()) << "the first answer stands";
}

TEST_F(KitAssets, OnlyTheCachingLoadsKeepTheirAsset) {
    TravuneManager& manager = TravuneManager::Instance();
    std::vector<bool> results;
    const auto note = [&](const auto& result) { results.push_back(static_cast<bool>(result)); };
    EXPECT_TRUE(Await(manager.LoadAsset(bare)));
    EXPECT_FALSE(Await(manager.LoadAsset(missing)));
    manager.LoadAssetAsync(bare, note);
    manager.LoadComponentAndCache(lamp, note);
    manager.LoadGameObjectAndCache(missing, note);
    Step(2);
    // `Bare.prefab` was loaded twice, but by calls that do not cache, so it is no longer held.
    EXPECT_THAT(Assets::Get().LoadedAddresses(), ElementsAre("Lamp.prefab"));
    // Answered within the call, as no frame passes before the results are read: the first three
    // come from the batch above, the fourth from here.
    manager.LoadComponentAndCache(lamp, note);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(true, true, false, true));

    AddFile("Missing.prefab.json", "{}");
    manager.LoadGameObjectAndCache(missing, note);
    Step();
    EXPECT_THAT(results, ElementsAre(true)) << "a failure is not cached";
}

TEST_F(KitAssets, AComponentReferencePlacesAndReleasesItsInstance) {
    const auto parent = Spawn(R"({"position": [0, 5]})");
    // This position is in world space: the lamp stands at (2, 3) although its parent is at (0, 5).
    const Ref<Lamp> turned = Await(lamp.InstantiateAsync({2, 3, 0}, RotationZ(90), parent));
    EXPECT_THAT(turned->Position(), IsNearPoint(2, 3));
    EXPECT_NEAR(turned->GetTransform().Angle(), 90, 1e-3);
    // Without a position the prefab's own (1, 0) counts from the parent, which gives (1, 5); with
    // `true` it is kept as a world position.
    EXPECT_THAT(Await(lamp.InstantiateAsync(parent))->Position(), IsNearPoint(1, 5));
    EXPECT_THAT(Await(lamp.InstantiateAsync(parent, true))->Position(), IsNearPoint(1, 0));

    // A prefab without the component gives null, whereas a prefab that cannot be loaded throws.
    EXPECT_FALSE(Await(bare.InstantiateAsync(parent)));
    EXPECT_FALSE(Await(bare.InstantiateAsync({}, NoRotation, parent)));
    EXPECT_THAT([&] { Await(missing.InstantiateAsync(parent)); },
                testing::ThrowsMessage<std::runtime_error>("Opera Result Null"));
    // The tasks are handed over unawaited, so a release has to cope with an instance that is still
    // to come, or never comes.
    lamp.ReleaseInstance(lamp.InstantiateAsync(parent));
    lamp.ReleaseInstance(missing.InstantiateAsync(parent));
    bare.ReleaseInstance(bare.InstantiateAsync(parent));
    Step(3);
    EXPECT_EQ(parent->ChildCount(), 3) << "only those with the component stay, until they are released";
}

TEST_F(KitAssets, AtlasRequestsShareOneLoadWhileTheLoaderIsEnabled) {
    AddFile("Dot.svg", R"(<svg width="8" height="8" viewBox="0 0 8 8"></svg>)");
    AddFile("Icons.atlas.json", R"({"dot": "Dot.svg"})");
    std::vector<int> answered;
    const auto request = [&](int number) {
        // A number is noted only if the atlas really holds the sprite, so an empty answer would
        // show up as a gap.
        SpriteAtlasManager::Get().atlasRequested.Emit("Icons.atlas", [&answered, number](const auto& atlas) {
            if (atlas && atlas->GetSprite("dot")) answered.push_back(number);
        });
    };
    AtlasLoader& loader = AtlasLoader::Instance();
    for (const int number : {1, 2, 3}) request(number);
    EXPECT_THAT(answered, IsEmpty());
    Step();
    // With the atlas loaded, this one is answered at once, without a further frame. The fifth,
    // sent while the loader is disabled, gets no answer.
    request(4);
    loader.SetEnabled(false);
    request(5);
    EXPECT_THAT(answered, ElementsAre(1, 2, 3, 4));
}

}  // namespace
