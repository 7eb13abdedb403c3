/*
 * Checks the object pool: which clone a spawn reuses, where each form of Spawn puts it, how
 * delayed returns behave, and what happens to objects the pool did not make. The fixture's prefab
 * sits at (1, 1) and its parent at (10, 0), so a position tells whether the prefab's own offset
 * was applied. Pooled objects have to be looked at through their Ref, since a test may destroy
 * them.
 */
#include "Scripts/Global/Pool/XqPool.h"
#include "Support/RuntimeTest.h"

namespace {

using namespace Qorbel::Lumvark::Global;

struct Coin : Component {
    // Keeps the place at the moment of activation, which can differ from where the clone ends up
    // once Spawn returns.
    void OnEnable() override { enabledAt = Position(); }
    Vec3 enabledAt{0};
};

class PoolTest : public RuntimeTest {
protected:
    PoolTest() {
        TypeRegistry::Get().Add<Coin>();
        AddFile("Coin.prefab.json", R"({"position": [1, 1], "components": {"Coin": {}}})");
        source = Assets::LoadNow<Template>("Coin.prefab");
        prefab = Prefab<Coin>(source);
        parent->SetPosition({10, 0, 0});
    }

    std::shared_ptr<const Template> source;
    Prefab<Coin> prefab;
    Ref<SceneObject> parent = SceneObject::Create("Parent");
};

TEST_F(PoolTest, ASpawnTakesTheOldestFreeCloneWhateverHappenedToTheOthers) {
    RandomStream random(3);
    std::vector<Ref<SceneObject>> clones;
    for (int turn = 0; turn < 5000; ++turn) {
        // A Ref to a destroyed object tests as false. Dropping those keeps the list equal to the
        // living clones in the order they were made, which is the order the pool is compared with.
        std::erase_if(clones, [](const auto& clone) { return !clone; });
        // An empty list forces a spawn, so the actions below never meet the null in any.
        const int action = clones.empty() ? 0 : random.Range(0, 10);
        const Ref<SceneObject> any = clones.empty() ? nullptr : random.Pick(clones);
        if (action < 5) {
            // The expected clone is looked up before the spawn, because spawning activates it. If
            // none is free, both searches give end, which means that a new clone was made.
            // IsActive is the clone's own flag, so switching the parent off frees nobody.
            const auto free = std::ranges::find_if(clones, [](const auto& clone) { return !clone->IsActive(); });
            const Ref<SceneObject> spawned = XqPool::Spawn(source, parent);
            ASSERT_EQ(std::ranges::find(clones, spawned), free) << turn;
            if (free == clones.end()) clones.push_back(spawned);
        }
        if (action == 5) XqPool::DeSpawn(any);
        if (action == 6) any->SetActive(false);
        if (action == 7) parent->SetActive(!parent->IsActive());
        if (action == 8) Destroy(any), Step();
        if (action == 9) XqPool::DestroyObject(any), Step();
    }
    EXPECT_GT(clones.size(), 128u);
}

TEST_F(PoolTest, EachFormPlacesItsCloneInItsOwnWay) {
    const Ref<Coin> coin = XqPool::Spawn(prefab, parent);
    SceneObject& object = coin->GetObject();
    EXPECT_THAT(coin->Position(), IsNearPoint(11, 1));

    XqPool::DeSpawn(coin);
    XqPool::Spawn(prefab, parent);
    // A reused clone is enabled at the prefab's offset from its parent, 10 + 1, and only
    // afterwards moved to the origin.
    EXPECT_THAT(coin->enabledAt, IsNearPoint(11, 1));
    EXPECT_THAT(coin->Position(), IsNearPoint(0, 0));

    XqPool::DeSpawn(object);
    XqPool::Spawn(source, parent);
    // The template form leaves out the prefab's offset: the clone is already at the parent's own
    // position when it is enabled.
    EXPECT_THAT(coin->enabledAt, IsNearPoint(10, 0));

    // Deactivating a clone directly is enough to make it available to the next spawn.
    object.SetActive(false);
    XqPool::Spawn(prefab, {3, 4, 0}, RotationZ(90));
    EXPECT_THAT(coin->enabledAt, IsNearPoint(3, 4));
    EXPECT_EQ(object.Parent()->Name(), "Coin_Pool");

    XqPool::DeSpawnAll(prefab);
    EXPECT_EQ(object.Parent()->Name(), "XqPoolers");
    XqPool::Spawn(prefab);
    EXPECT_FALSE(object.Parent());
}

TEST_F(PoolTest, DelayedReturnsWaitAndSurviveTheirClone) {
    const Ref<SceneObject> slow = XqPool::Spawn(source, parent);
    const Ref<Coin> quick = XqPool::Spawn(prefab, parent);
    const Ref<Coin> doomed = XqPool::Spawn(prefab, parent);
    XqPool::DeSpawn(slow, 0.5f);
    // A delay of 0 is still a delay: the clone stays active until a later frame. The return of
    // doomed comes due after its clone is gone and must do no harm.
    XqPool::DeSpawn(quick, 0);
    XqPool::DeSpawn(doomed, 0.2f);
    Destroy(doomed);
    EXPECT_TRUE(quick->IsActiveAndEnabled());
    // Half a second is 30 frames here, so slow is still active after 29 and returned by the next
    // one.
    Step(29);
    EXPECT_FALSE(quick->IsActiveAndEnabled());
    EXPECT_TRUE(slow->IsActive());
    Step();
    EXPECT_FALSE(slow->IsActive());
    EXPECT_EQ(slow->Parent()->Name(), "Coin_Pool");
}

TEST_F(PoolTest, WhatThePoolDidNotMakeIsOnlyDeactivated) {
    const Ref<SceneObject> orphan = XqPool::Spawn(source, parent);
    EXPECT_EQ(XqPoolers::Instance().GetKeyFromClone(orphan), source);
    // Without the pool's registry the orphan counts as a stranger, so even DestroyObject merely
    // deactivates it and leaves it under its parent.
    Destroy(XqPoolers::Instance());
    Step();

    for (const Ref<SceneObject>& stranger : {orphan, SceneObject::Create("Stranger", parent)}) {
        XqPool::DestroyObject(stranger);
        XqPool::DeSpawn(stranger);
        Step();
        EXPECT_FALSE(stranger->IsActive());
        EXPECT_EQ(stranger->Parent(), parent);
    }
    EXPECT_FALSE(XqPool::Spawn(Prefab<Coin>()));
}

}  // namespace
