#pragma once

#include "App/Boot.h"
#include "Platform/Assets/Content.h"
#include "Scripts/Game/Characters/Core/CoreCity.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/PerkSelecter.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/Game/Weapons/Weapon.h"
#include "Support/RuntimeTest.h"
#include "common/Events/EventDispatcher.h"
#include "drive/GameRun.h"

namespace Qorbel::Lumvark::Gameplay {

/// The whole game on the shipped content. A logged error fails the test.
class CampaignTest : public testing::Test {
protected:
    using Card = TalentCards::TalentCardItem;

    /// Boots to the home screen, past the tutorial, with that level the latest one open.
    void Launch(int level = 0, const std::string& levelSheet = {});
    /// Boots with one level only, which has the templates and the city of the sheet's first level and one enemy of
    /// that kind, after that many seconds.
    void LaunchAlone(const std::string& enemy, float delay);
    /// Boots with one level only, whose enemy never comes: one of the kind that the sheet's first level sends first.
    void LaunchQuiet();
    /// Starts the level that is shown and takes the first perk on offer.
    void StartBattle();
    void Choose(const PerkRow& perk);
    /// Gives the player that many copies of a card, and spends them on upgrades.
    static void Own(const Card& card, int copies = 1);

    template <class T>
    T Await(Task<T> task) {
        if (!game->RunUntil([&] { return task.IsDone(); }, 5)) throw std::runtime_error("The task never finished");
        return task.Result();
    }

    static const SheetContainer& Sheets() { return GameManager::Instance().SheetGameData(); }
    static const std::vector<Card>& Cards() { return GameManager::Instance().TalentCards().talentCardItems; }
    static LevelController& Level() { return LevelController::Current(); }
    static Ref<CoreCity> Core() { return Level().Core().As<CoreCity>(); }

    std::optional<TempFolder> dataFolder;
    std::optional<Drive::GameRun> game;
};

}  // namespace Qorbel::Lumvark::Gameplay
