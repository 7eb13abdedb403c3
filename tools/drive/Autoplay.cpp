/*
 * Plays a level without a person by pressing controls as a finger would. `Autoplay` runs the game
 * and, at each check, lets the caller watch, has the player deal with whatever popup is in front,
 * and asks whether the end popup takes input. The player keeps its perk choice between checks,
 * because a press may have to wait until the card can be reached.
 */
#include "drive/Autoplay.h"

#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/GameManager.h"
#include "drive/State.h"

namespace Drive {
namespace {
/// Longer than any card takes to come in and take presses.
constexpr double CoveredSeconds = 5;
}  // namespace

using namespace Qorbel::Lumvark::Global;

void PlainPlayer::Attend() {
    const Ref<GameManager> manager = GameManager::Existing();
    const Ref<YwSceneManager> scenes = YwSceneManager::Instance();
    if (!manager || manager->GameState() == GameState::PLAY || !scenes || scenes->IsBusy()) return;
    if (TryTap("TutorialClose")) return;
    const std::string front = FrontScene();
    if (front == "PopupPause" && TryTap("Close")) return;
    if (front == "PopupPerks") TakePerk();
}

void PlainPlayer::TakePerk() {
    const std::vector<std::string> offer = OfferedPerks();
    if (offer.empty()) return game.Back();
    // Choosing happens once per offer, and not before the popup takes input. Without this guard
    // each check would roll the dice again and restart the wait.
    if (offer != consideredOffer) {
        if (!game.TakesInput("PopupPerks")) return;
        const int position = choose ? choose(offer) : game.Dice().Range(0, static_cast<int>(offer.size()));
        wantedPerk = fmt::format("Perk{}", position);
        consideredOffer = offer;
        chosenAt = Time::RealNow();
    }
    // Forgetting the offer after a press means that an identical one coming next is chosen afresh.
    if (TryTap(wantedPerk)) return consideredOffer.clear();
    // A card that stays covered by another is given up for the first one that takes a press, as a finger would.
    if (Time::RealNow() - chosenAt < CoveredSeconds) return;
    for (size_t position = 0; position < offer.size(); ++position)
        if (TryTap(fmt::format("Perk{}", position))) return consideredOffer.clear();
}

// True means that a control was found and pressed, not that the press had an effect.
bool PlainPlayer::TryTap(std::string_view name) {
    const Ref<Control> control = game.FindTappable(name);
    if (control) game.Touch(control->ScreenCenter());
    return static_cast<bool>(control);
}

void Autoplay(GameRun& game, double seconds, PerkChoice choose, const std::function<void()>& watch) {
    PlainPlayer player(game, std::move(choose));
    const auto finished = [&] {
        if (watch) watch();
        player.Attend();
        return game.TakesInput("PopupEnd");
    };
    // `seconds` limits the whole run; when it is used up, the error carries the game's situation.
    if (!game.RunUntil(finished, seconds))
        throw CommandError(fmt::format("the level did not end within {} s ({})", seconds, game.Situation()));
}

}  // namespace Drive
