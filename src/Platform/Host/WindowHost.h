#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "Platform/Host/GlRenderer.h"
#include "Platform/Host/GlWindow.h"

namespace Platform {

/// Runs a Runtime in a window: hands it time and input, and shows its frames. The game's screen keeps the proportions
/// it started with, as a phone's does; a window of another shape gets bars.
class WindowHost {
public:
    /// Without a size the window is as tall as fits the desktop. Throws a message for the player when it cannot open.
    WindowHost(Runtime& runtime, const std::string& title, std::optional<Vec2Int> size);
    ~WindowHost();

    /// Until the window is closed, the process is told to end, or the Runtime fails.
    void Run();
    /// One frame and the sleep after it, or a short wait while in the background. False once the game is over.
    bool RunFrame();

private:
    using Timer = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void AddPointerEvent(PointerEvent::Kind kind, Vec2 windowPoint);
    void SetInBackground(bool background);
    void FitScreenToWindow();
    void Present();
    void Sleep();

    Runtime& runtime;
    VideoSystem video{VideoSystem::Kind::Display};
    Vec2Int shape;
    GlWindow window;
    std::optional<GlRenderer> renderer;
    /// The game's screen within the window, in pixels from the bottom left corner.
    Rect viewport;
    Timer::time_point lastFrame = Timer::now(), nextFrame = lastFrame;
    bool pressed = false, closing = false;
};

}  // namespace Platform
