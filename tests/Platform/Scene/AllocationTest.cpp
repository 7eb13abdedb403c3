/*
 * Counts heap allocations by replacing the global operator new, and checks that a scene which has
 * warmed up runs and toggles its objects without any.
 */
#include "Platform/Tasks/Waits.h"
#include "Support/RuntimeTest.h"

// The sanitizer's own operator new is worth more in its build than this count.
#if !__has_feature(address_sanitizer)

using namespace Platform;

namespace {

// Per thread, so that work on other threads does not disturb the count.
thread_local size_t allocations = 0;

struct Ticker : Component {
    void Update() override { GetTransform().Translate({1, 0, 0}); }
    void LateUpdate() override {}
};

template <class Coroutine>
Coroutine TickForEver() {
    for (;;) co_await NextFrame();
}

using AllocationTest = RuntimeTest;

TEST_F(AllocationTest, TogglingObjectsAndSteppingFramesAllocateNothing) {
    const auto top = SceneObject::Create();
    for (int i = 0; i < 20; ++i) SceneObject::Create("Child", top)->AddComponent<Ticker>();
    // This ticker is not under top, so its routine keeps waiting frame after frame while the
    // others are toggled.
    Make<Ticker>()->StartRoutine(TickForEver<Routine>());
    TickForEver<Task<>>().Forget();
    const auto countOneRound = [&] {
        const size_t before = allocations;
        for (const bool active : {false, true}) top->SetActive(active), Step();
        return allocations - before;
    };

    // Shows that the replaced operator is really in use. A count stuck at zero would pass the test
    // for nothing.
    ASSERT_GT(allocations, 0u);
    // The first round may still grow buffers, the second has to manage with what is there.
    countOneRound();
    EXPECT_EQ(countOneRound(), 0u);
}

}  // namespace

// The standard array form calls this one, so arrays are counted too. Memory comes from malloc,
// which is why both deletes hand it to free.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
