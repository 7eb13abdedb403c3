/*
 * Plays a level through Autoplay and measures it on the way. A callback before each frame gathers
 * the times and extremes, while the outcome, wave, kills and perks are read once at the end. That
 * last part needs the level to exist still and to have its result when Autoplay returns.
 */
#include "drive/Playtest.h"

#include <nlohmann/json.hpp>

#include "Scripts/Game/Characters/Core/CoreCity.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/PerkSelecter.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Game/TargetingStrategy/TargetingStrategies.h"
#include "Scripts/Game/Weapons/Weapon.h"
#include "drive/Autoplay.h"

namespace Drive {
namespace {

using namespace Qorbel::Lumvark::Gameplay;

// Each weapon is tried with its own range from the wagon's position. Room for one hit is enough,
// as it only matters whether there is any. A wagon without weapons has none in range.
bool HasEnemyInRange(const Ref<Character>& wagon) {
    return std::ranges::any_of(wagon->Weapons(), [&](const Ref<Weapon>& weapon) {
        Ref<Collider> nearest[1];
        return !FindInRange(*wagon, wagon->Position(), weapon->GetStatValue(ATK_RANGE), TargetFaction::ENEMY, nearest)
                    .empty();
    });
}

}  // namespace

std::string BattleReport::ToJson() const {
    return Json{{"win", win},
                {"wave", wave},
                {"kills", kills},
                {"perks", perks},
                {"levelUps", levelUps},
                {"seconds", seconds},
                {"longestLull", longestLull},
                {"largestCrowd", largestCrowd},
                {"lowestCoreHp", lowestCoreHp},
                {"errors", errors}}
        .dump();
}

BattleReport Playtest(GameRun& game, double seconds) {
    // Starts at the largest value so that the first reading replaces it.
    BattleReport report{.lowestCoreHp = std::numeric_limits<float>::max()};
    double lull = 0;
    const auto takeNotes = [&] {
        const Ref<LevelController> level = LevelController::Existing();
        if (!level || !level->Core()) return;
        // Noted ahead of the pause test, so damage seen in a stopped battle still counts.
        report.lowestCoreHp = std::min(report.lowestCoreHp, level->Core().As<CoreCity>()->CurHp());
        if (GameManager::Instance().GameState() != GameState::PLAY) return;
        report.seconds += Time::Delta();
        // Ninety frames of 1/60 s with no enemy in range make a lull of 1.5 s. One frame with an
        // enemy sets it back to 0, and the maximum keeps the 1.5. Paused frames neither add to a
        // lull nor end it.
        lull = std::ranges::any_of(level->Spawner()->Carriages(), HasEnemyInRange) ? 0 : lull + Time::Delta();
        report.longestLull = std::max(report.longestLull, lull);
        report.largestCrowd = std::max(report.largestCrowd, static_cast<int>(level->Spawner()->Zombies().size()));
    };
    Autoplay(game, seconds, {}, takeNotes);

    const LevelController& level = LevelController::Current();
    report.win = level.Result()->IsWin;
    report.wave = level.Spawner()->WaveIndex();
    report.kills = level.Result()->KillCount;
    report.perks = static_cast<int>(level.PerkSelecter()->SelectedPerks().size());
    report.levelUps = level.CurLevel();
    report.errors = Runtime::Current().ErrorCount();
    return report;
}

}  // namespace Drive
