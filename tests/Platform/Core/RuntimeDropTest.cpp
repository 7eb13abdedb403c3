/*
 * Checks that replacing a runtime frees everything still in flight without running any of it.
 * Copies of one shared pointer are placed in components, callbacks, a draw step and a service, so
 * its use count shows whether any holder outlived the restart.
 */
#include "Platform/Scene/Probe.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Tasks/Waits.h"

using namespace Platform;

namespace {

/// Its count of users tells how much of what was given a share is still in memory.
using Share = std::shared_ptr<int>;

struct Keeper : Component {
    Task<> Sleep() { co_await WaitSeconds(99); }
    Task<> SleepInside() {
        // The lambda is no coroutine itself; it passes on Sleep's task, so two sleeps hang inside
        // WhenAll.
        co_await WhenAll(std::vector{1, 2}, [this](int) { return Sleep(); });
    }
    Task<> WaitForOwnGate() { co_await gate.Wait(); }
    Task<> Load() { co_await Assets::Load<Template>("Absent.prefab"); }
    Routine Doze() { co_await SleepInside(); }

    Share share;
    Completion gate;
    Task<> stored;
    Pin<Keeper> owner;
};

struct Cache {
    Share share;
    Pin<Keeper> keeper;
    std::shared_ptr<Template> source;
};

using RuntimeDropTest = ProbeTest;

TEST_F(RuntimeDropTest, ADroppedRuntimeFreesAllWorkInFlightWithoutRunningIt) {
    const Share share = std::make_shared<int>();
    std::vector<Ref<Keeper>> keepers;
    for (int i = 0; i < 3; ++i) {
        // The Ref is copied, so it stays valid when the vector grows.
        const auto keeper = keepers.emplace_back(Make<Keeper>());
        keeper->share = share;
        keeper->owner = i > 0 ? keepers[i - 1] : nullptr;
        keeper->stored = keeper->SleepInside();
        keeper->WaitForOwnGate().Forget();
        keeper->StartRoutine(keeper->Doze());
    }
    Destroy(keepers[0]);
    Step();
    // No Step follows, so the restart meets this destruction, the loads and the scene change just
    // after they were asked for.
    Destroy(keepers[1]);
    keepers[2]->Load().Forget();
    Scenes::Load("Absent", LoadSceneMode::Single);
    Assets::Load<Template>("Absent.prefab").OnCompleted([share](auto) { ADD_FAILURE(); });
    runtime->AddStep(Phase::Draw, [share] {});
    MakeProbe("A")->on["disable"] = [share] { ADD_FAILURE(); };
    AddFile("Cached.prefab.json", R"({"components": {"Probe": {}}})");
    runtime->Service<Cache>() = {share, keepers[2], Assets::LoadNow<Template>("Cached.prefab")};

    Restart();
    EXPECT_EQ(share.use_count(), 1);
    // A new Keeper must not make the old references valid again.
    Make<Keeper>();
    for (const auto& keeper : keepers) EXPECT_FALSE(keeper);
    EXPECT_FALSE(runtime->Service<Cache>().share);
}

}  // namespace
