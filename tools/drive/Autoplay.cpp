#include "drive/Autoplay.h"

#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/GameManager.h"
#include "drive/State.h"

namespace Drive {

using namespace Qorbel::Lumvark::Global;

void PlainPlayer::Attend() {
    const Ref<GameManager> game = GameManager::Existing();
    const Ref<YwSceneManager> scenes = YwSceneManager::Instance();
    if (!game || game->GameState() == GameState::PLAY || !scenes || scenes->IsBusy()) return;
    if (TryTap("TutorialClose")) return;
    const std::string front = FrontScene();
    if (front == "PopupPause" && TryTap("Close")) return;
    if (front == "PopupPerks") TakePerk();
}

void PlainPlayer::TakePerk() {
    const std::vector<std::string> offer = OfferedPerks();
    if (offer.empty()) return session.Back();
    if (offer != consideredOffer) {
        if (!session.TakesInput("PopupPerks")) return;
        const int position = choose ? choose(offer) : session.Dice().Range(0, static_cast<int>(offer.size()));
        wantedPerk = fmt::format("Perk{}", position);
        consideredOffer = offer;
    }
    if (TryTap(wantedPerk)) consideredOffer.clear();
}

bool PlainPlayer::TryTap(std::string_view name) {
    const Ref<Control> control = session.FindTappable(name);
    if (control) session.Touch(control->ScreenCenter());
    return static_cast<bool>(control);
}

void Autoplay(Session& session, double seconds, PerkChoice choose, const std::function<void()>& watch) {
    PlainPlayer player(session, std::move(choose));
    const auto finished = [&] {
        if (watch) watch();
        player.Attend();
        return session.TakesInput("PopupEnd");
    };
    if (!session.RunUntil(finished, seconds))
        throw CommandError(fmt::format("the level did not end within {} s ({})", seconds, session.Situation()));
}

}  // namespace Drive
