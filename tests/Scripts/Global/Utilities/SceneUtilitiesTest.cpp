/*
 * Delayed calls and child clearing are run on simulated time here, to pin down what can still be
 * stopped once started and when clearing counts as done.
 */
#include "Scripts/Global/Utilities/Executors.h"
#include "Scripts/Global/Utilities/SceneUtilities.h"
#include "Support/RuntimeTest.h"

namespace {

using namespace Qorbel::Lumvark::Global;

using SceneUtilitiesTest = RuntimeTest;

TEST_F(SceneUtilitiesTest, ACallOutlivesItsOwnerAndOnlyARememberedOneCanBeStopped) {
    std::string calls;
    const Ref<Component> owner = Make<Component>();
    Utilities::TimeOut(owner, 0.1f, [&] { calls += "a"; });
    Destroy(owner);
    Executors::StopIEnumerator(Executors::RunCoroutineWithReturn(Utilities::IETimeOut([&] { calls += "b"; }, 0.1f)));
    // Unlike b, c was started without being remembered, so stopping its handle has no effect and
    // it still fires.
    Executors::StopIEnumerator(Executors::Instance().StartRoutine(Utilities::IETimeOut([&] { calls += "c"; }, 0.1f)));
    Executors::StopIEnumerator({});
    RunFor(0.2f);
    EXPECT_EQ(calls, "ac");
}

TEST_F(SceneUtilitiesTest, ClearingChildrenEndsOnceTheyAreGoneEvenIfANewOneArrives) {
    const Ref<SceneObject> holder = SceneObject::Create();
    const Ref<SceneObject> old = SceneObject::Create("Old", holder);
    auto clearing = Utilities::ClearChildren(holder);
    // Arrives after clearing began but before it is awaited, so it must survive without keeping
    // the wait open.
    SceneObject::Create("New", holder);
    Await(std::move(clearing));
    EXPECT_FALSE(old);
    EXPECT_EQ(holder->ChildCount(), 1);
}

}  // namespace
