#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Host/OffscreenHost.h"
#include "Platform/UI/Controls.h"
#include "common/Prelude.h"

namespace Drive {

/// A command cannot be carried out.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game has asked to end, or some of its content could not be loaded.
class GameFailure : public std::runtime_error {
public:
    explicit GameFailure(const FatalError& failure) : std::runtime_error(failure.reason), exitCode(failure.exitCode) {}

    int exitCode;
};

struct GameRunOptions {
    RuntimeOptions runtime;
    Display display;
    int fps = 60;
};

struct AnalyticsEvent {
    std::string event;
    std::optional<int> level;
    std::optional<std::string> reason;
};

/// One run of the real game without a window, on a fixed time step, and the finger that plays it.
/// Pixels count from the bottom left corner. Dropping it without `Quit` is as killing the game.
class GameRun {
public:
    explicit GameRun(const GameRunOptions& options);

    /// Lets one frame's time pass. As on a device, no frame runs in the background.
    void Tick();
    void Wait(double seconds);
    /// Asks before each frame; false when the time runs out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    /// Runs until `TakesInput(scene)`.
    void Until(const std::string& scene, double seconds = 30);
    /// Simulated seconds since the start, those in the background included.
    double Now() const { return static_cast<double>(ticks) / fps; }

    /// The centre of the tappable control of that name.
    Vec2 Locate(std::string_view name) const;
    void Tap(std::string_view name) { Touch(Locate(name)); }
    /// Presses in one frame and releases in the next.
    void Touch(Vec2 pixel);
    /// For the next frame; lost in the background.
    void Send(PointerEvent event);
    void Back();
    void SetInBackground(bool background);
    /// As closing the window does.
    void Quit() { SetInBackground(true); }
    void Shot(const std::filesystem::path& file) { host.SaveScreen(file); }

    /// Whether that screen or popup is in front, has finished opening, and a press would reach some control.
    bool TakesInput(std::string_view scene) const;
    /// The controls that a press on their centre would reach now, in hierarchy order.
    std::vector<Ref<Control>> Tappable() const;
    /// Empty when none of them has that name.
    Ref<Control> FindTappable(std::string_view name) const;
    /// What is in front and what can be tapped, for a message.
    std::string Situation() const;

    const std::vector<AnalyticsEvent>& AnalyticsEvents() const { return analytics; }
    /// The player's own luck, apart from the game's.
    RandomStream& Dice() { return dice; }
    OffscreenHost& Host() { return host; }

    /// Called after each frame that ran.
    std::function<void()> afterFrame;

private:
    int64_t TicksIn(double seconds) const;

    std::vector<AnalyticsEvent> analytics;
    Runtime runtime;
    OffscreenHost host;
    RandomStream dice;
    int fps;
    int64_t ticks = 0;
    bool fingerDown = false;
};

/// The front popup, or else the screen; empty before the first.
std::string FrontScene();

}  // namespace Drive
