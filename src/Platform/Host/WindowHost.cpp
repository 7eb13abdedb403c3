/*
 * Runs a `Runtime` in an SDL window: each round gathers events, steps the game, paints and then
 * sleeps until the next frame is due. The game's picture keeps one shape and is centred in the
 * window as `viewport`, which also shifts pointer positions. In the background, stepping and
 * painting stop, and the loop merely wakes now and then for events. The graphics device and the
 * clipboard are connected on construction and cut off on destruction.
 */
#include "Platform/Host/WindowHost.h"

#include <thread>

#include "Platform/Core/Clipboard.h"
#include "Platform/Core/Log.h"
#include "Platform/Host/ScreenSize.h"

namespace Platform {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double LongestFrame = 0.1;
constexpr int BackgroundWaitMs = 200;
/// Of the desktop's height; the rest is for the title bar.
constexpr float DesktopShare = 0.9f;

Vec2Int SizeForDesktop(Vec2 shape) {
    // These values stand if SDL cannot tell the desktop's size.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The window never outgrows the shape itself: 1920 by 1080 on a desktop of 1280 by 720 becomes
    // 1152 by 648.
    return FitInside(shape, glm::min(Vec2(desktop.w, desktop.h) * DesktopShare, shape)).size;
}

Vec2Int PixelSizeOf(SDL_Window* window) {
    Vec2Int size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // With no pixels at all, `FitInside` would put the corner at -1.
    return glm::max(size, 1);
}

void ConnectClipboard(Clipboard& clipboard) {
    clipboard.write = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    clipboard.read = [] {
        // SDL hands over this copy, which has to go back through `SDL_free`.
        const std::unique_ptr<char, SdlDeleter<SDL_free>> text(SDL_GetClipboardText());
        return std::string(text ? text.get() : "");
    };
}

}  // namespace

WindowHost::WindowHost(Runtime& runtime, const std::string& title, std::optional<Vec2Int> size)
    : runtime(runtime),
      shape(size.value_or(runtime.display.size)),
      window(title, size.value_or(SizeForDesktop(shape)), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
    // The first finger arrives as the mouse, so there is one pointer, whichever the player uses.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    SDL_GL_SetSwapInterval(1);
    FitScreenToWindow();
    Graphics::Get().device = &renderer.emplace();
    ConnectClipboard(Clipboard::Get());
}

WindowHost::~WindowHost() {
    // The device belongs to this host, so the pointer is cleared before the renderer goes.
    Graphics::Get().device = nullptr;
    Clipboard::Get() = {};
}

void WindowHost::Run() {
    while (RunFrame()) continue;
}

bool WindowHost::RunFrame() {
    // Given no event to fill, the wait leaves what arrives in the queue for the loop below.
    if (runtime.IsInBackground()) SDL_WaitEventTimeout(nullptr, BackgroundWaitMs);
    const bool wasAway = runtime.IsInBackground();
    const Timer::time_point now = Timer::now();
    const double elapsed = Seconds(now - std::exchange(lastFrame, now)).count();
    // After a stall of 0.25 s the game plays 0.1 s, and the other 0.15 s is reported as time that
    // merely passed. Time spent away is reported whole.
    const double played = wasAway ? 0 : std::min(elapsed, LongestFrame);
    runtime.PassRealTime(elapsed - played);

    // Once closing, later events are left alone, so none can bring the runtime back to the
    // foreground.
    for (SDL_Event event; !closing && SDL_PollEvent(&event);) Handle(event);
    // The events may just have changed the state, so it is asked for again. The round that returns
    // from the background does not step either.
    if (!wasAway && !runtime.IsInBackground()) {
        FitScreenToWindow();
        runtime.Step(static_cast<float>(played));
        Present();
        Sleep();
    }
    return !closing && !runtime.Failure();
}

void WindowHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // also SIGINT and SIGTERM
        // Quitting goes through the background as well, so a held pointer is cancelled and the
        // runtime is told.
        case SDL_APP_TERMINATING: closing = true; [[fallthrough]];
        case SDL_APP_WILLENTERBACKGROUND: return SetInBackground(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetInBackground(false);
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Other keys in the same round must not wipe out a press, hence the `|=`. A held key
            // counts once.
            runtime.input.backPressed |= !event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // A press or release that changes nothing is dropped, such as the release that follows
            // a `Cancel`.
            if (event.button.button != SDL_BUTTON_LEFT || std::exchange(pressed, down) == down) return;
            return AddPointerEvent(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                                   {event.button.x, event.button.y});
        }
        case SDL_MOUSEMOTION:
            if (pressed) AddPointerEvent(PointerEvent::Kind::Move, {event.motion.x, event.motion.y});
            return;
        default: return;
    }
}

void WindowHost::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetInBackground(false);
        default: return;
    }
}

void WindowHost::AddPointerEvent(PointerEvent::Kind kind, Vec2 windowPoint) {
    Vec2Int points{0};
    SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
    // Events come in window points, the game wants pixels counted upwards. In a window of 800 by
    // 600 points with 1600 by 1200 pixels, (399, 149) becomes (799, 901), less the viewport's
    // corner. The half aims at the middle of the point.
    const Vec2 share = (windowPoint + 0.5f) / Vec2(points);
    runtime.input.pointer.push_back(
        {kind, Vec2(share.x, 1 - share.y) * Vec2(PixelSizeOf(window.Handle())) - viewport.min});
}

void WindowHost::SetInBackground(bool background) {
    // The release may never arrive once the window is away, so the press ends here.
    if (background && std::exchange(pressed, false)) runtime.input.pointer.push_back({PointerEvent::Kind::Cancel});
    runtime.SetInBackground(background);
}

void WindowHost::FitScreenToWindow() {
    viewport = FitInside(shape, PixelSizeOf(window.Handle()));
    runtime.display.size = viewport.size;
}

void WindowHost::Present() {
    Guarded([&] { renderer->Painter().Paint(renderer->BuildLiveFrame(), viewport.min); });
    SDL_GL_SwapWindow(window.Handle());
    runtime.display.neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void WindowHost::Sleep() {
    // Zero or less selects the default rate, which also keeps the division below sound.
    const int rate = runtime.display.targetFrameRate > 0 ? runtime.display.targetFrameRate : Display{}.targetFrameRate;
    // Counting from the last deadline keeps small delays from adding up. After a long frame the
    // current time wins, so missed frames are not made up in a rush.
    nextFrame = std::max(nextFrame + std::chrono::duration_cast<Timer::duration>(Seconds(1.0 / rate)), Timer::now());
    std::this_thread::sleep_until(nextFrame);
}

}  // namespace Platform
