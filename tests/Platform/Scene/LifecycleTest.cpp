/*
 * Checks the order in which the scene calls its components, and that this order holds up when
 * those calls change the scene. Probes note their calls in a Journal, and the tests compare the
 * notes made during an action or a frame with an expected string. Handlers in a probe's "on" table
 * run inside the matching call, which is how a test destroys, moves or throws at a chosen moment.
 */
#include "Platform/Core/Signal.h"
#include "Platform/Scene/Probe.h"
#include "Platform/Tasks/Waits.h"

using namespace Platform;
using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

namespace {

using LifecycleTest = ProbeTest;

// One body serves both Routine and Task<>, so that their places within a frame can be compared.
template <class Coroutine, class Wait, class... Args>
Coroutine NoteAfter(std::string word, Args... args) {
    co_await Wait(args...);
    Journal::Note(word);
}

TEST_F(LifecycleTest, AFrameRunsItsStepsInOrder) {
    const auto probe = MakeProbe("A");
    // Destruction waits until the late updates are over, so A.late is still noted.
    probe->on["update"] = [&] { Destroy(probe); };
    NoteAfter<Task<>, EndOfFrame>("end").Forget();
    // The routine goes on although its component is disabled, and the host itself adds no note.
    MakeProbe("Host")->SetEnabled(false);
    FindAll<Probe>().back()->StartRoutine(NoteAfter<Routine, DelayFrames>("routine", 1));
    NoteAfter<Task<>, DelayFrames>("task", 1).Forget();
    Assets::Get().FinishAfter(1, [] { Journal::Note("load"); });
    // The steps are added in reverse, to show that the phase decides and not the order of adding.
    runtime->AddStep(Phase::Draw, [] { Journal::Note("draw"); });
    runtime->AddStep(Phase::Tweens, [] { Journal::Note("tweens"); });
    runtime->AddStep(Phase::Input, [] { Journal::Note("input"); });

    EXPECT_EQ(DuringFrame(), "input A.start load task A.update routine tweens A.late A.disable A.destroy draw end");
}

TEST_F(LifecycleTest, AComponentWakesAndStartsOnceAndFollowsItsFlagAndItsParents) {
    Ref<SceneObject> top;
    EXPECT_EQ(During([&] {
                  top = Spawn(R"({"name": "A", "active": false, "components": {"Probe": {}}, "children": {
                      "Off": {"components": {"Probe": {"enabled": false}}},
                      "Hidden": {"active": false, "components": {"Probe": {}}},
                      "B": {"components": {"Probe": {}}}}})");
                  Step();
              }),
              "");
    // Waking needs an active object but not an enabled component, so Off wakes without being
    // enabled. Hidden is inactive itself and hears nothing.
    EXPECT_EQ(During([&] { top->SetActive(true); }), "A.awake A.enable Off.awake B.awake B.enable");
    EXPECT_EQ(DuringFrame(), "A.start B.start A.update B.update A.late B.late");
    EXPECT_EQ(During([&] { top->SetActive(false), Step(); }), "A.disable B.disable");
    // Each switch is told at once, not gathered until the next frame, and waking does not happen
    // again.
    EXPECT_EQ(During([&] { top->SetActive(true), top->SetActive(false), top->SetActive(true); }),
              "A.enable B.enable A.disable B.disable A.enable B.enable");
    EXPECT_EQ(DuringFrame(), "A.update B.update A.late B.late");
    // The second call changes nothing and must not be told.
    EXPECT_EQ(During([&] { runtime->SetInBackground(true), runtime->SetInBackground(true); }), "A.pause B.pause");

    EXPECT_EQ(During([&] { top->Find("B")->SetParent(top->Find("Hidden")); }), "B.disable");
    Destroy(top);
    Destroy(top);
    // Destroying twice gives one set of calls. The probe in Hidden never woke, so it gets no last
    // call, while Off does although it was never enabled.
    EXPECT_EQ(DuringFrame(), "A.update A.late A.disable A.destroy Off.destroy B.destroy");
}

TEST_F(LifecycleTest, ACallMayChangeTheTreeThatIsBeingTold) {
    const auto a = MakeProbe("A"), b = MakeProbe("B", a), c = MakeProbe("C", a), other = MakeProbe("X");
    a->GetObject().SetActive(false);
    // B is switched off before its turn comes, so it must hear neither enable nor disable.
    a->on["enable"] = [&] { b->GetObject().SetActive(false), other->GetObject().SetActive(false); };
    EXPECT_EQ(During([&] { a->GetObject().SetActive(true); }), "A.enable X.disable C.enable");

    // A probe made during the updates starts in the same frame and joins the late updates, but its
    // first update has to wait. C, disabled meanwhile, gets no late call.
    c->on["update"] = [&] { MakeProbe("New"), c->SetEnabled(false); };
    EXPECT_EQ(DuringFrame(),
              "A.start C.start A.update C.update New.awake New.enable C.disable New.start A.late New.late");
}

TEST_F(LifecycleTest, LastCallsMayDoomOthersAndRescueChildren) {
    const auto a = MakeProbe("A"), child = MakeProbe("Child", a), other = MakeProbe("X");
    const Ref<SceneObject> otherObject = other->GetObject();
    // The child has already been disabled along with A, so moving it out of the doomed tree
    // enables it again. X is doomed while destruction is under way and still goes in the same
    // frame.
    a->on["destroy"] = [&] { child->GetTransform().SetParent(nullptr), RemoveComponent(other); };
    Step();
    Destroy(a);

    EXPECT_THAT(DuringFrame(),
                testing::EndsWith("X.late A.disable Child.disable A.destroy Child.enable X.disable X.destroy"));
    // Removing a component leaves its object alive.
    EXPECT_TRUE(child && otherObject && otherObject->Components().empty());
    EXPECT_FALSE(a || other);
}

TEST_F(LifecycleTest, ADestroyedObjectIsAnErrorToUseButAPinStillReadsIt) {
    const Ref<Probe> ref = MakeProbe("A");
    const Pin<Probe> pin = ref;
    const Pin<SceneObject> object = ref->GetObject();
    ref->on["kept"] = {};
    Destroy(ref);
    EXPECT_TRUE(ref);
    Step();
    const auto successor = MakeProbe("B");  // takes over the freed slots

    EXPECT_FALSE(ref || pin || Ref<Probe>(pin));
    // The higher id is what tells the newcomer from the old owner of the slot, so old references
    // do not come to life again.
    EXPECT_GT(successor->Id(), pin->Id());
    // A pin still reads the component's own data, while calls that need its place in the scene
    // throw.
    EXPECT_TRUE(pin->on.contains("kept"));
    EXPECT_THAT([&] { ref->SetEnabled(true); }, ThrowsMessage<MissingObjectError>(HasSubstr("Probe")));
    EXPECT_THROW(pin->Position(), MissingObjectError);
    EXPECT_THROW(object->SetParent(successor->GetObject()), MissingObjectError);
    EXPECT_THROW(object->AddComponent<Probe>(), MissingObjectError);
}

TEST_F(LifecycleTest, AThrowingCallIsLoggedAndTheFrameGoesOn) {
    const auto a = MakeProbe("A");
    MakeProbe("B");
    // The call is passed as a copy, since the handlers run after the loop variable is gone.
    for (const std::string call : {"start", "update", "late", "disable", "destroy"})
        a->on[call] = [call] { throw std::runtime_error(call); };
    Destroy(a);

    // B's calls and A's later ones must go on after each exception.
    EXPECT_EQ(DuringFrame(), "A.start B.start A.update B.update A.late B.late A.disable A.destroy");
    EXPECT_FALSE(a);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("start"), HasSubstr("update"), HasSubstr("late"),
                                          HasSubstr("disable"), HasSubstr("destroy")));
}

TEST_F(LifecycleTest, ASignalOutlastsHandlersThatThrowConnectOrDropIt) {
    const auto a = MakeProbe("A"), b = MakeProbe("B"), gone = MakeProbe("Gone"), left = MakeProbe("Left");
    auto signal = std::make_unique<Signal<int>>();
    signal->Connect(*gone, [](int) { Journal::Note("gone"); });
    signal->Connect(*left, [](int) { Journal::Note("left"); });
    signal->Connect(*a, [](int) { throw std::runtime_error("bad handler"); });
    signal->Connect(*a, [&](int) {
        // A handler added during an emission is not part of it, so "newcomer" must not be noted.
        signal->Connect(*a, [](int) { Journal::Note("newcomer"); });
        // Destroys the signal in the middle of its own emission. The handler of B comes later and
        // must still be called.
        signal.reset();
    });
    signal->Connect(*b, [](int value) { Journal::Note(std::to_string(value)); });
    signal->Disconnect(*left);
    // The handler goes with its owner, without being disconnected by hand.
    Destroy(gone);
    Step();

    EXPECT_EQ(During([&] { signal->Emit(7); }), "7");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad handler")));
}

}  // namespace
