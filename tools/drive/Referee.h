#pragma once

#include <map>

#include "Scripts/Global/Events/GameEvents.h"
#include "drive/Moments.h"

namespace Qorbel::Lumvark::Gameplay {
class LevelController;
}

namespace Drive {

/// Looks at the game after every frame and throws a `CommandError` for the first thing that must never happen:
/// a battle that goes on behind something, gold that is not accounted for, a dead end, or a logged error.
/// It also counts what the run came across, so that a clean run can be told from one that saw nothing.
class Referee {
public:
    /// Longer than any transition, tutorial sequence or warning takes.
    static constexpr float LongestHoldUp = 30;
    /// Seconds of play without a hit on anything.
    static constexpr float LongestStalemate = 60;

    /// Runs the game to its home screen, and watches from there.
    explicit Referee(GameRun& game);
    Referee(const Referee&) = delete;
    ~Referee();

    const std::map<std::string, int>& Tally() const { return tally; }

private:
    using LevelController = Qorbel::Lumvark::Gameplay::LevelController;

    void Check();
    void FollowLevel();
    void SeeLevelOff();
    void CheckPause();
    void CheckGold();
    void CheckProgress();
    void CountHit(Qorbel::Lumvark::Global::GameEvents::OnTakenDamage /*hit*/) { ++hits; }
    [[noreturn]] void Foul(std::string_view what) const;

    GameRun& game;
    std::map<std::string, int> tally;

    Ref<LevelController> level;
    bool inLevel = false, hadResult = false, hadBanner = false;
    /// Those of the last frame in which the level could have been left.
    std::vector<Awkward> underWay;

    int coveredFrames = 0;
    /// In this frame.
    int hits = 0;

    int gold = 0, draws = 0, cardLevels = 0;
    /// The reward of a result that has not been claimed.
    std::optional<int> owed;

    float heldUpFor = 0, quietFor = 0;
};

}  // namespace Drive
