/*
 * Recognises the short spells in which a level has work pending, and plays a game towards one of
 * them or back to the home screen. IsNow reads the level, its spawner and its children afresh and
 * remembers nothing between calls. Reach and GoHome do their tapping inside the condition they
 * hand to RunUntil, so they act before a frame runs, and they throw a CommandError when the time
 * is up.
 */
#include "drive/Moments.h"

#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/Characters/Character.h"
#include "Scripts/Game/ExpDrop/ExpItem.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Global/Tutorial/TutorialController.h"
#include "drive/Autoplay.h"

namespace Drive {
namespace {

using namespace Qorbel::Lumvark::Gameplay;

// Passes over empty entries in the spawner's list, so `matches` gets an existing unit.
bool AnyEnemy(const Spawner& spawner, bool (*matches)(const Character&)) {
    return std::ranges::any_of(spawner.Zombies(), [&](const Ref<Character>& unit) { return unit && matches(*unit); });
}

bool IsBoss(const CharacterRow& row) { return row.CharacterTypes == CharacterTypes::BOSS_ZOMBIE; }

/// A group's timer starts afresh in the frame in which it calls for a batch.
bool IsBossOnItsWay(const Spawner& spawner) {
    // None of the group counted yet while its timer runs means that the batch was called for but
    // has not arrived.
    const auto justCalled = [](const ZombieInGame& group) {
        return IsBoss(group.ZombieData()) && group.Total() == 0 && group.SpawnCountdown() > 0;
    };
    return std::ranges::any_of(spawner.ZombieInGames(), justCalled) &&
           !AnyEnemy(spawner, [](const Character& unit) { return IsBoss(unit.Data()); });
}

/// The first of these that takes a press leads towards home.
std::vector<std::string_view> WaysHome(const std::string& front) {
    // Used when home offers no Play button: Prev then pages back until a level that can be played
    // is in front.
    if (front == "ScreenHome") return {"Prev"};
    if (front == "ScreenGame") return {"TutorialClose", "Pause"};
    return {"TutorialClose", "Home", "Claim", "Perk0", "Close", "TabBattle"};
}

}  // namespace

bool IsBossBannerUp() {
    const Ref<YwSceneManager> scenes = YwSceneManager::Instance();
    // Without a loaded ScreenGame the banner counts as down.
    const Ref<YwController> screen = scenes ? scenes->ControllerOf("ScreenGame") : nullptr;
    return screen && screen->GetObject().Find("Canvas/Warning")->IsActiveInHierarchy();
}

bool IsNow(Awkward moment) {
    const Ref<LevelController> level = LevelController::Existing();
    if (!level) return false;
    const Spawner& spawner = *level->Spawner();
    switch (moment) {
        case Awkward::WinWait: return spawner.IsSpawnDone() && !spawner.HasZombieInLevel() && !level->HasResult();
        case Awkward::BossWarning: return IsBossOnItsWay(spawner) || IsBossBannerUp();
        case Awkward::Tutorial:
            return !TutorialController::Instance().GetObject().GetComponentsInChildren<ITut>().empty();
        case Awkward::SplitDeath:
            return AnyEnemy(spawner, [](const Character& unit) { return unit.GetStatValue(HP) <= 0; });
        case Awkward::Orbs: return !level->GetObject().GetComponentsInChildren<ExpItem>().empty();
        case Awkward::Loads: return AnyEnemy(spawner, [](const Character& unit) { return unit.Weapons().empty(); });
    }
    return false;
}

bool Reach(GameRun& game, Awkward moment, double seconds) {
    PlainPlayer player(game);
    const auto arrived = [&] {
        // Once the moment has come the player keeps its hands off, so that no tap ends it. The
        // question is asked again below because Attend can change the state.
        if (!IsNow(moment)) player.Attend();
        const Ref<LevelController> level = LevelController::Existing();
        return IsNow(moment) || (level && level->HasResult());
    };
    if (!game.RunUntil(arrived, seconds))
        throw CommandError(fmt::format("the level did not end within {} s ({})", seconds, game.Situation()));
    // RunUntil also succeeds when the result came first; this tells the two apart. A moment that
    // holds along with a result still counts as reached.
    return IsNow(moment);
}

void GoHome(GameRun& game, double seconds) {
    const auto isHome = [&] {
        // Being on the home screen is not enough, since the level shown there may have no Play
        // button.
        if (game.TakesInput("ScreenHome") && game.FindTappable("Play")) return true;
        for (const std::string_view name : WaysHome(FrontScene())) {
            if (!game.FindTappable(name)) continue;
            // Press and release go into the same frame, unlike in Touch, and RunUntil runs that
            // frame. Stopping at the first name matters, as the others would be judged by a screen
            // that this tap may be about to change.
            game.Send({PointerEvent::Kind::Down, game.Locate(name)});
            game.Send({PointerEvent::Kind::Up, game.Locate(name)});
            break;
        }
        return false;
    };
    if (!game.RunUntil(isHome, seconds))
        throw CommandError(fmt::format("there was no way home within {} s ({})", seconds, game.Situation()));
}

}  // namespace Drive
