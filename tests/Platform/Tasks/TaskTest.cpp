/*
 * Drives coroutines frame by frame and checks when they resume, what stops them and where their
 * failures go. A Task starts when it is called and belongs to whoever holds it; a Routine starts
 * through StartRoutine and is tied to its host component. Small coroutines note words in the
 * Journal as they finish, so the order of the words is the order of resumption. Step and Await are
 * what move the frames on, and errors that reach no awaiter are collected with TakeErrors.
 */
#include "Platform/Scene/Probe.h"
#include "Platform/Tasks/Sync.h"
#include "Platform/Tasks/Waits.h"

using namespace Platform;
using namespace std::chrono_literals;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::ThrowsMessage;

namespace {

using TaskTest = ProbeTest;

/// Gives `frames` after that many frames; fails instead when it is negative.
Task<int> After(int frames) {
    // The sign only chooses the outcome: After(-3) waits 3 frames, just as After(3) does, and then
    // throws "failed after 3".
    co_await DelayFrames(std::abs(frames));
    if (frames < 0) throw std::runtime_error("failed after " + std::to_string(-frames));
    co_return frames;
}

/// Notes the word when the wait has run its course, and the word behind a "!" when it was cancelled.
template <class Coroutine = Task<>, class MakeWait>
Coroutine NoteAfter(std::string word, MakeWait wait) {
    // The wait is made in here, from a function that the coroutine keeps as its own copy. What
    // that function captures by reference must still outlive the wait.
    const bool completed = co_await wait();
    Journal::Note(completed ? word : "!" + word);
}

struct Worker : Component {
    // Reads a member after the wait, which works only if the task keeps the component's memory
    // alive beyond its destruction.
    Task<int> ReadLater() {
        co_await DelayFrames(3);
        co_return *data;
    }
    // Needs the object and not just the memory, so after a destruction it fails where ReadLater
    // succeeds.
    Task<> MoveLater() {
        co_await DelayFrames(3);
        GetTransform().Translate({1, 0, 0});
    }
    // Awaits a second routine in each round, so that a stop has to reach through both. Each of
    // them holds its own share of `count`, which lets a test see whether they were freed.
    Routine Count(std::shared_ptr<int> count) {
        for (;;) co_await CountOne(count);
    }
    Routine CountOne(std::shared_ptr<int> count) {
        co_await After(1);
        ++*count;
    }

    std::shared_ptr<int> data = std::make_shared<int>(42);
};

TEST_F(TaskTest, ATaskOutlivesItsDestroyedObjectAndThenFreesIt) {
    const auto worker = Make<Worker>();
    const std::weak_ptr<int> data = worker->data;
    auto reading = worker->ReadLater();
    worker->MoveLater().Forget();
    Destroy(worker);
    Step();
    // The reference is empty from here on although both tasks, with 2 of their 3 frames to go,
    // still hold the component.
    ASSERT_FALSE(worker);

    EXPECT_EQ(Await(std::move(reading)), 42);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Worker has been destroyed")));
    // Both tasks have ended, and with the last of them the component and its data are gone.
    EXPECT_TRUE(data.expired());
}

TEST_F(TaskTest, ARoutineStopsWithItsHostAndFreesWhatItHeld) {
    using Stop = void (*)(Worker&, RoutineHandle);
    const Stop ways[] = {
        [](Worker&, RoutineHandle routine) { routine.Stop(); },
        [](Worker& host, RoutineHandle) { host.StopAllRoutines(); },
        [](Worker& host, RoutineHandle) {
            // Switched back on at once, to show that the routine stays stopped and is not merely
            // paused.
            host.GetObject().Root().SetActive(false), host.GetObject().Root().SetActive(true);
        },
        [](Worker& host, RoutineHandle) { Destroy(host.GetObject().Parent()); },
        [](Worker& host, RoutineHandle) { RemoveComponent(host); },
    };
    // Runs on another object, so that a stop which reaches too far is noticed.
    const auto bystander = Make<Worker>()->StartRoutine(NoteAfter<Routine>("never", [] { return WaitSeconds(99); }));
    for (const Stop& stop : ways) {
        SCOPED_TRACE(&stop - ways);
        const auto host = SceneObject::Create("Host", SceneObject::Create())->AddComponent<Worker>();
        const auto count = std::make_shared<int>();
        const RoutineHandle routine = host->StartRoutine(host->Count(count));
        host->SetEnabled(false);  // which is not among the ways
        Step(2);
        ASSERT_EQ(*count, 2);

        stop(*host, routine);
        // The first three ways stop the routine at once, with 2 counted. The last two leave the
        // host in place for one more frame, which makes it 3.
        const int lastCount = (&stop - ways) < 3 ? 2 : 3;  // a destruction waits for the end of the frame
        Step(3);
        EXPECT_EQ(*count, lastCount);
        EXPECT_FALSE(routine.IsRunning());
        // Only the local pointer is left: the frames of both coroutines have been freed.
        EXPECT_EQ(count.use_count(), 1);
    }
    EXPECT_TRUE(bystander.IsRunning());
}

// A routine that switches off its own object runs on to its next co_await and is not resumed from
// there. The second start finds the object inactive and is refused with an error. It notes nothing
// at all, as a Routine's body does not run before it is started.
TEST_F(TaskTest, ARoutineMayStopItselfButCannotStartOnAnInactiveObject) {
    const auto deactivate = [](Ref<Worker> host) -> Routine {
        host->GetObject().SetActive(false);
        Journal::Note("ran on");
        co_await NextFrame();
        Journal::Note("resumed");
    };
    const auto host = Make<Worker>();
    EXPECT_EQ(During([&] { host->StartRoutine(deactivate(host)), Step(2); }), "ran on");
    EXPECT_EQ(During([&] { host->StartRoutine(deactivate(host)), Step(2); }), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inactive")));
}

// Five coroutines end in one frame and four of them throw, yet the last still notes its word.
// Three failures are logged; a CancelledError is not counted as one. The failure of the inner
// routine passes through the outer one and is logged once.
TEST_F(TaskTest, AFailureReachesItsAwaiterOrElseTheLogAndTheFrameGoesOn) {
    const auto inner = []() -> Routine { co_await After(-1); };
    const auto outer = [](Routine part) -> Routine { co_await part; };
    const auto cancelled = []() -> Task<> {
        co_await NextFrame();
        throw CancelledError("called off");
    };
    After(-1).Forget();
    Make<Worker>()->StartRoutine(outer(inner()));
    NoteAfter("condition", [] { return WaitUntil([]() -> bool { throw std::runtime_error("bad check"); }); }).Forget();
    cancelled().Forget();
    NoteAfter("next", [] { return NextFrame(); }).Forget();
    EXPECT_EQ(DuringFrame(), "next");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("after 1"), HasSubstr("after 1"), HasSubstr("bad check")));

    EXPECT_THROW(Await(After(-1)), std::runtime_error);
    // While the task is still held, someone may yet ask for its result, so its failure stays quiet
    // until Forget gives that up.
    auto unread = After(-2);
    Step(2);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    unread.Forget();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("after 2")));
}

TEST_F(TaskTest, EachWaitTakesItsNumberOfFrames) {
    // Makes the wait only after reading the counter, so the difference is the length of the wait
    // alone.
    const auto frames = [&](auto wait) {
        const int64_t start = Time::FrameCount();
        Await(NoteAfter("", wait));
        return Time::FrameCount() - start;
    };
    Step(100'000);  // half an hour in, rounding must not add a frame
    EXPECT_EQ(frames([] { return DelayFrames(5); }), 5);
    EXPECT_EQ(frames([] { return WaitSeconds(0); }), 1);
    // A frame lasts 1/60 of a second here. 110 ms are 6.6 frames and end in the 7th; a wait of no
    // time, or for a condition that already holds, still takes one frame.
    EXPECT_EQ(frames([] { return WaitSeconds(1); }), 60);
    EXPECT_EQ(frames([] { return Delay(110ms); }), 7);
    EXPECT_EQ(frames([] { return WaitUntil([] { return true; }); }), 1);
    EXPECT_EQ(frames([] { return WaitUntil([due = Time::FrameCount() + 4] { return Time::FrameCount() == due; }); }),
              4);
    runtime->clock.scale = 0.5f;
    // At half speed a scaled second needs twice the frames, while an unscaled one is not affected.
    EXPECT_EQ(frames([] { return WaitSeconds(1); }), 120);
    EXPECT_EQ(frames([] { return WaitSeconds(1, TimeMode::Unscaled); }), 60);
}

// Age counts from the start of the wait, not of the task. The second NextFrame begins a frame
// later than DelayFrames(2), so its task resumes last although it was started first.
TEST_F(TaskTest, WaitsThatEndTogetherResumeOldestFirst) {
    const auto twice = []() -> Task<> {
        co_await NextFrame();
        co_await NextFrame();
        Journal::Note("younger");
    };
    twice().Forget();
    NoteAfter("older", [] { return DelayFrames(2); }).Forget();
    EXPECT_EQ(During([&] { Step(2); }), "older younger");
}

TEST_F(TaskTest, CancellingEndsItsWaitsAtOnceAndOnlyOnce) {
    CancellationSource source;
    Completion completion;
    NoteAfter("early", [&] { return NextFrame(source.Token()); }).Forget();
    // 50 ms are 3 frames, so this one is still waiting when the source is cancelled after the
    // first.
    NoteAfter("delay", [&] { return Delay(50ms, source.Token()); }).Forget();
    NoteAfter("completion", [&] { return completion.Wait(source.Token()); }).Forget();
    NoteAfter("other", [&] { return completion.Wait(); }).Forget();
    EXPECT_EQ(DuringFrame(), "early");

    EXPECT_EQ(During([&] { source.Cancel(); }), "!delay !completion");
    // A token that is already cancelled ends a new wait on the spot, without a frame.
    EXPECT_EQ(During([&] { NoteAfter("late", [&] { return NextFrame(source.Token()); }).Forget(); }), "!late");
    // Nine frames are more than the delay had left, so a cancelled wait that was still queued
    // would note its word a second time.
    EXPECT_EQ(During([&] { source.Cancel(), completion.Complete(), Step(9); }), "other");
    EXPECT_TRUE(NoteAfter("", [&] { return completion.Wait(); }).IsDone());
}

// Results come in the order of the input, not of completion, and 3, 1 and 2 frames take 3
// together, not 6.
TEST_F(TaskTest, WhenAllRunsItsTasksTogetherAndLosesNoFailure) {
    EXPECT_THAT(Await(WhenAll(std::vector{3, 1, 2}, After)), ElementsAre(3, 1, 2));
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_TRUE(WhenAll(std::vector<int>{}, After).IsDone());

    // The error thrown is that of the first failing task in the list, though the one after 2
    // frames fails sooner. The other two failures go to the log.
    EXPECT_THAT([&] { Await(WhenAll(std::vector{1, -3, -2, -5}, After)); },
                ThrowsMessage<std::runtime_error>("failed after 3"));
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("after 2"), HasSubstr("after 5")));
}

// a and b take both slots, and c, the stopped routine, d and e queue up. Once c and the routine
// have left, the first release must go to d. Of the next two releases one admits e and the other
// leaves a slot free. f comes with a cancelled token and takes nothing, so g gets that slot and h
// waits.
TEST_F(TaskTest, ASemaphoreAdmitsInOrderAndLosesNoSlotToThoseWhoLeft) {
    Semaphore semaphore(2);
    CancellationSource source;
    const auto wait = [&] { return semaphore.Wait(); };
    const auto cancellableWait = [&] { return semaphore.Wait(source.Token()); };
    const auto enter = [&](std::string word) { NoteAfter(std::move(word), wait).Forget(); };

    EXPECT_EQ(During([&] { enter("a"), enter("b"), NoteAfter("c", cancellableWait).Forget(); }), "a b");
    Make<Worker>()->StartRoutine(NoteAfter<Routine>("stopped", wait)).Stop();
    EXPECT_EQ(During([&] { enter("d"), enter("e"), source.Cancel(), semaphore.Release(); }), "!c d");
    EXPECT_EQ(During([&] { semaphore.Release(), semaphore.Release(); }), "e");
    EXPECT_EQ(During([&] { NoteAfter("f", cancellableWait).Forget(), enter("g"), enter("h"); }), "!f g");
}

// `relay` holds a reference, so `shared` has to outlive both relays. The second co_await is
// refused inside its own relay, which is why the error comes out of Result(), and the first one
// keeps its place and gets the 2.
TEST_F(TaskTest, ASecondAwaiterIsRefusedAndTheFirstStillResumes) {
    const auto relay = [](Task<int>& task) -> Task<int> { co_return co_await task; };
    Task<int> shared = After(2);
    Task<int> first = relay(shared);
    EXPECT_THROW(relay(shared).Result(), std::logic_error);
    EXPECT_EQ(Await(std::move(first)), 2);
}

}  // namespace
