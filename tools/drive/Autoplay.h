#pragma once

#include "drive/GameRun.h"

namespace Drive {

/// Gives the position of the perk to take among the offered ids.
using PerkChoice = std::function<int(const std::vector<std::string>& offer)>;

/// A plain player: takes a perk when one is offered, and closes the tutorial and the pause popup.
class PlainPlayer {
public:
    /// Without a way of choosing, each offered perk is as likely as the others.
    explicit PlainPlayer(GameRun& game, PerkChoice choose = {}) : game(game), choose(std::move(choose)) {}

    /// Taps whatever the battle is waiting for, if anything. It costs next to nothing while the battle runs.
    void Attend();

private:
    void TakePerk();
    bool TryTap(std::string_view name);

    GameRun& game;
    PerkChoice choose;
    /// Kept until that card takes a press, so that the one that arrives first is not favoured.
    std::string wantedPerk;
    std::vector<std::string> consideredOffer;
    double chosenAt = 0;
};

/// Plays the running level until "PopupEnd" takes input. `watch` is called before each frame.
void Autoplay(GameRun& game, double seconds = 1200, PerkChoice choose = {}, const std::function<void()>& watch = {});

}  // namespace Drive
