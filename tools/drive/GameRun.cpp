/*
 * Advances the game one fixed frame at a time and feeds it the events a finger would cause. Time
 * passes through Tick, which also turns a failure of the game into an exception, and the waiting
 * and tapping methods are built around it. Send merely queues an event, so it takes effect in the
 * frame that the next Tick runs. Finding a control by name starts from Tappable, so a covered or
 * off-screen one counts as missing. In the background presses are dropped and nothing is tappable,
 * yet ticks go on counting.
 */
#include "drive/GameRun.h"

#include <fmt/ranges.h>

#include "App/Boot.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Assets/ContentFolder.h"
#include "Platform/Assets/LoadFailure.h"
#include "Platform/Scene/World.h"
#include "Platform/UI/Pointer.h"
#include "Plugins/YwSystem/YwSceneManager.h"

namespace Drive {
namespace {

// Paired with the run's seed, so that the same seed also repeats the player's choices.
constexpr uint64_t PlayerStream = 1000;

class AnalyticsRecorder final : public Analytics {
public:
    explicit AnalyticsRecorder(std::vector<AnalyticsEvent>& events) : events(events) {}

    void LevelStarted(int levelNumber) override { events.push_back({.event = "started", .level = levelNumber}); }
    void LevelCompleted() override { events.push_back({.event = "completed"}); }
    void LevelFailed(std::string_view reason) override {
        events.push_back({.event = "failed", .reason = std::string(reason)});
    }

private:
    std::vector<AnalyticsEvent>& events;
};

bool IsOnScreen(Vec2 pixel) {
    const Vec2 size = Runtime::Current().display.size;
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= size.x && pixel.y <= size.y;
}

}  // namespace

// The display and the recorder are set before Boot, so that whatever starts there finds them in
// place. `analytics` is declared ahead of `runtime` and therefore destroyed after it, as the
// recorder keeps a reference to it.
GameRun::GameRun(const GameRunOptions& options)
    : runtime(options.runtime), dice(options.runtime.seed, PlayerStream), fps(options.fps) {
    runtime.display = options.display;
    Analytics::Replace(std::make_shared<AnalyticsRecorder>(analytics));
    App::Boot();
}

void GameRun::Tick() {
    ++ticks;
    if (runtime.IsInBackground()) runtime.PassRealTime(1.0 / fps);
    else runtime.Step(1.f / static_cast<float>(fps));
    // Both failures are looked for before `afterFrame`, so an observer is not called for a frame
    // that failed.
    if (runtime.Failure()) throw GameFailure(*runtime.Failure());
    if (const std::exception_ptr& error = FirstLoadFailure::Get().error)
        throw GameFailure({BadContentExitCode, Describe(error)});
    if (afterFrame && !runtime.IsInBackground()) afterFrame();
}

// Rounds up to whole frames: at 60 fps, 0.051 s is 3.06 and becomes 4. The small deduction keeps a
// product that rounding error puts just above 3 from becoming 4.
int64_t GameRun::TicksIn(double seconds) const { return static_cast<int64_t>(std::ceil(seconds * fps - 1e-6)); }

void GameRun::Wait(double seconds) {
    for (int64_t left = TicksIn(seconds); left > 0; --left) Tick();
}

// The condition is asked once more after the last frame: 0.05 s at 60 fps allows 3 ticks and up to
// 4 questions. With zero seconds it is still asked once.
bool GameRun::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (const int64_t end = ticks + TicksIn(seconds); !condition(); Tick())
        if (ticks >= end) return false;
    return true;
}

void GameRun::Until(const std::string& scene, double seconds) {
    if (!RunUntil([&] { return TakesInput(scene); }, seconds))
        throw CommandError(fmt::format("{} took no input within {} s ({})", scene, seconds, Situation()));
}

Vec2 GameRun::Locate(std::string_view name) const {
    const Ref<Control> control = FindTappable(name);
    if (!control) throw CommandError(fmt::format("no control named {} would get the press ({})", name, Situation()));
    return control->ScreenCenter();
}

// The pixel stays fixed for both frames, so a control that moves in between is released where it
// was.
void GameRun::Touch(Vec2 pixel) {
    for (const PointerEvent::Kind kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
        Send({kind, pixel});
        Tick();
    }
}

void GameRun::Send(PointerEvent event) {
    if (runtime.IsInBackground()) return;
    // A move leaves the state as it was; a release or a cancel clears it.
    if (event.kind != PointerEvent::Kind::Move) fingerDown = event.kind == PointerEvent::Kind::Down;
    runtime.input.pointer.push_back(event);
}

void GameRun::Back() {
    runtime.input.backPressed = !runtime.IsInBackground();
    Tick();
}

void GameRun::SetInBackground(bool background) {
    // Has to come before the switch, because Send drops events in the background and the press
    // would never be ended.
    if (background && fingerDown) Send({PointerEvent::Kind::Cancel});
    runtime.SetInBackground(background);
}

bool GameRun::TakesInput(std::string_view scene) const {
    const Ref<YwSceneManager> manager = YwSceneManager::Instance();
    return manager && !manager->IsBusy() && manager->FrontScene() == scene && !Tappable().empty();
}

std::vector<Ref<Control>> GameRun::Tappable() const {
    if (runtime.IsInBackground()) return {};
    std::vector<Ref<Control>> controls = FindAll<Control>();
    std::erase_if(controls, [](const Ref<Control>& control) {
        return !control->AcceptsPresses() || !IsOnScreen(control->ScreenCenter()) || !Pointer::CanTap(*control);
    });
    return controls;
}

// Where several share the name, the first in hierarchy order wins.
Ref<Control> GameRun::FindTappable(std::string_view name) const {
    for (const Ref<Control>& control : Tappable())
        if (control->GetObject().Name() == name) return control;
    return nullptr;
}

std::string GameRun::Situation() const {
    if (runtime.IsInBackground()) return "the game is in the background";
    std::vector<std::string> names;
    for (const Ref<Control>& control : Tappable()) names.push_back(control->GetObject().Name());
    return fmt::format("in front: \"{}\"; tappable: [{}]", FrontScene(), fmt::join(names, " "));
}

std::string FrontScene() {
    const Ref<YwSceneManager> manager = YwSceneManager::Instance();
    return manager ? manager->FrontScene() : "";
}

}  // namespace Drive
