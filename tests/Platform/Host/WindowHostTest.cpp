/*
 * Drives a WindowHost on SDL's offscreen video driver and checks what the game behind it is told.
 * The tests push made-up SDL events or raise a signal, then call RunFrame, and a Witness component
 * in the running scene records the pointer events, back presses and pauses it meets. The fixture
 * has run one frame with the Witness already in the scene before a test body begins.
 */
#include "Platform/Host/WindowHost.h"

#include <csignal>
#include <thread>

#include "Platform/Host/ScreenSize.h"
#include "Support/RuntimeTest.h"

using namespace Platform;
using namespace std::chrono_literals;

namespace {

struct Witness : Component {
    void Update() override {
        const Input& input = Runtime::Current().input;
        pointer.insert(pointer.end(), input.pointer.begin(), input.pointer.end());
        backs += input.backPressed;
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

    std::vector<PointerEvent> pointer;
    std::vector<bool> pauses;
    int backs = 0;
};

struct WindowHostTest : RuntimeTest {
    WindowHostTest() {
        // An ordinary hint would yield to an SDL_VIDEODRIVER environment variable, the override
        // priority does not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Lets SDL catch SIGTERM, which would otherwise end the test process when a test raises
        // it. SDL reads both hints as it starts, so they come before the host.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
        host.emplace(*runtime, "Test", Vec2Int(100, 200));
        host->RunFrame();
    }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }
    static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    static void Window(Uint8 event) { Send({.window = {.type = SDL_WINDOWEVENT, .event = event}}); }

    std::optional<WindowHost> host;
    Ref<Witness> witness = Make<Witness>();
};

TEST_F(WindowHostTest, TheMouseIsAFingerOnAScreenThatKeepsItsProportions) {
    // A 1:2 screen in a 250 by 100 window is 50 wide, which leaves a bar of 100 at each side.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 250, 100);
    host->RunFrame();
    EXPECT_EQ(runtime->display.size, Vec2Int(50, 100));

    // Neither a move without a pressed button nor the right button may reach the game.
    Send({.motion = {.type = SDL_MOUSEMOTION}});
    Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT);
    // Less the bar, x is 110 - 100 = 10, and its pixel's centre is 10.5. The game's y points up:
    // 100 - 20 - 0.5 = 79.5.
    Mouse(SDL_MOUSEBUTTONDOWN, 110, 20);
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 120, .y = 20}});
    Mouse(SDL_MOUSEBUTTONUP, 120, 99);
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    host->RunFrame();
    // A held key repeats, which must not count as a second press.
    Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    host->RunFrame();

    using enum PointerEvent::Kind;
    using testing::FieldsAre;
    EXPECT_THAT(witness->pointer, testing::ElementsAre(FieldsAre(Down, IsNearPoint(10.5f, 79.5f)),
                                                       FieldsAre(Move, IsNearPoint(20.5f, 79.5f)),
                                                       FieldsAre(Up, IsNearPoint(20.5f, 0.5f))));
    EXPECT_EQ(witness->backs, 1);
}

TEST_F(WindowHostTest, InTheBackgroundOnlyRealTimePassesAndAPressIsCalledOff) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    const Clock before = runtime->clock;
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(host->RunFrame());
    EXPECT_EQ(Time::FrameCount(), before.frame);

    Window(SDL_WINDOWEVENT_RESTORED);
    for (int i = 0; i < 2; ++i) host->RunFrame();
    EXPECT_THAT(witness->pauses, testing::ElementsAre(true, false));
    EXPECT_EQ(witness->pointer.at(1).kind, PointerEvent::Kind::Cancel);
    EXPECT_GT((Time::RealNow() - before.realNow) - (Time::Now() - before.now), 0.15);
}

TEST_F(WindowHostTest, FramesArePacedAndALongOneIsCapped) {
    std::this_thread::sleep_for(150ms);
    host->RunFrame();
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);

    const auto start = std::chrono::steady_clock::now();
    // Seven frames have six gaps between them, which last 100 ms at 60 frames a second.
    for (int i = 0; i < 7; ++i) host->RunFrame();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
}

TEST_F(WindowHostTest, BeingToldToEndCountsAsGoingToTheBackground) {
    std::raise(SIGTERM);
    EXPECT_FALSE(host->RunFrame());
    EXPECT_THAT(witness->pauses, testing::ElementsAre(true));
}

TEST(ScreenSizeTest, OnlyTwoSensibleNumbersAreASize) {
    EXPECT_EQ(ParseScreenSize("540x960"), Vec2Int(540, 960));
    for (const char* text : {"", "540", "x", "0x960", "-540x960", "540x960x", "540x99999999999"})
        EXPECT_FALSE(ParseScreenSize(text)) << text;
}

}  // namespace
