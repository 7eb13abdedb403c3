#include "drive/Monkey.h"

#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "drive/Autoplay.h"

namespace Drive {
namespace {

using namespace Qorbel::Lumvark::Gameplay;
using enum PointerEvent::Kind;

/// Changes whenever something awkward begins: a transition, a pause, the wait before a win, a result.
struct Moment {
    bool busy = false, playing = false, inLevel = false, fieldClear = false, ending = false;

    static Moment Current() {
        Moment moment;
        if (const auto scenes = YwSceneManager::Instance()) moment.busy = scenes->IsBusy();
        if (const auto manager = GameManager::Existing()) moment.playing = manager->GameState() == GameState::PLAY;
        if (const auto level = LevelController::Existing()) {
            moment.inLevel = true;
            moment.fieldClear = !level->Spawner()->HasZombieInLevel();
            moment.ending = level->HasResult() || (moment.fieldClear && level->Spawner()->IsSpawnDone());
        }
        return moment;
    }

    bool operator==(const Moment&) const = default;
};

/// Pure chance would leave every level within seconds and miss the moments that last a few frames. So the monkey plays
/// calmly for long spells, and pounces when the `Moment` changes.
class RandomPlayer {
public:
    RandomPlayer(GameRun& game, double seconds) : game(game), plain(game), end(game.Now() + seconds) {}

    void Play() {
        game.SetInBackground(false);
        while (game.Now() < end) {
            Watch();
            if (game.Now() >= nextAct) {
                Act();
                Rest();
                continue;
            }
            if (IsCalm()) plain.Attend();
            game.Tick();
        }
    }

private:
    bool Chance(float share) { return game.Dice().Value() < share; }
    /// Up to that many seconds, short times being the likeliest.
    double Shortly(float most) { return most * std::pow(game.Dice().Value(), 3.f); }
    bool IsCalm() const { return game.Now() < calmUntil; }
    void Linger(double seconds) { game.Wait(std::min(seconds, end - game.Now())); }

    void Watch() {
        const Moment now = Moment::Current();
        const Moment before = std::exchange(seen, now);
        if (now == before) return;
        // Someone who looks away lets whatever runs on behind a popup come to its end there.
        if (before.playing && !now.playing && Chance(0.1f)) Linger(game.Dice().Range(1.f, 5.f));
        if (now.inLevel && !before.inLevel && Chance(0.5f))
            nextAct = calmUntil = game.Now() + game.Dice().Range(5.f, 400.f);
        else if (now.ending || !now.inLevel) calmUntil = 0;
        if (!IsCalm() || Chance(0.15f)) nextAct = std::min(nextAct, game.Now() + Shortly(0.6f));
    }

    void Rest() {
        if (!IsCalm() && seen.playing && Chance(0.05f)) calmUntil = game.Now() + Shortly(120);
        nextAct = IsCalm() && Chance(0.5f) ? calmUntil : game.Now() + Shortly(seen.ending ? 0.3f : 1.5f);
    }

    void Act() {
        if (seen.inLevel && Chance(seen.ending ? 0.2f : 0.03f)) return RunHome();
        const int roll = game.Dice().Range(0, 100);
        if (roll < 50) Press(Aim());
        else if (roll < 68) DoubleTap();
        else if (roll < 78) Press(Anywhere());
        else if (roll < 82) Drag();
        else if (roll < 94) game.Back();
        else LeaveAndReturn();
    }

    Vec2 Anywhere() { return Vec2{game.Dice().Value(), game.Dice().Value()} * Vec2(Runtime::Current().display.size); }

    /// Mostly at a control that would answer; else at one that is covered, dimmed or still on its way.
    Vec2 Aim() {
        std::vector<Ref<Control>> controls = game.Tappable();
        if (controls.empty() || Chance(0.2f)) controls = FindAll<Control>();
        if (controls.empty()) return Anywhere();
        const Vec2 center = game.Dice().Pick(controls)->ScreenCenter();
        return glm::clamp(center, Vec2(0), Vec2(Runtime::Current().display.size));
    }

    /// Within one frame, or held for a while.
    void Press(Vec2 pixel, float longestHold = 0.5f) {
        game.Send({Down, pixel});
        if (Chance(0.6f)) Linger(Shortly(longestHold));
        game.Send({Up, pixel});
        game.Tick();
    }

    /// Both taps may land in one frame, and the second on another control.
    void DoubleTap() {
        const Vec2 first = Aim();
        const Vec2 second = Chance(0.7f) ? first : Aim();
        game.Send({Down, first});
        game.Send({Up, first});
        if (Chance(0.7f)) Linger(Shortly(0.3f));
        Press(second);
    }

    /// Something else may happen while the finger is down.
    void Drag() {
        const Vec2 from = Aim();
        game.Send({Down, from});
        Linger(Shortly(1));
        if (Chance(0.3f)) game.Back();
        else if (Chance(0.3f)) LeaveAndReturn();
        const Vec2 to = Chance(0.5f) ? from : Aim();
        game.Send({Move, to});
        game.Send({Up, to});
        game.Tick();
    }

    /// Out of the level as fast as the controls allow, with whatever it has in flight.
    void RunHome() {
        for (const std::string_view name : {"Pause", "Home"}) {
            const auto answers = [&] { return static_cast<bool>(game.FindTappable(name)); };
            if (!game.RunUntil(answers, std::min(0.5, end - game.Now()))) return;
            Press(game.Locate(name), 0);
        }
    }

    void LeaveAndReturn() {
        game.SetInBackground(true);
        Linger(Shortly(2));
        game.SetInBackground(false);
    }

    GameRun& game;
    PlainPlayer plain;
    const double end;
    double nextAct = 0, calmUntil = 0;
    Moment seen = Moment::Current();
};

}  // namespace

void Monkey(GameRun& game, double seconds) { RandomPlayer(game, seconds).Play(); }

}  // namespace Drive
