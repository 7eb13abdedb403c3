/*
 * Takes a JSON snapshot of the running game from the scene tree, the game's managers and the local
 * store. ReadState fetches the managers once and fills one object through the small helpers above
 * it. A manager that does not exist yet gives an empty, zero or null value instead of an error, so
 * the snapshot can be taken before the game is fully up. OfferedPerks serves the snapshot and can
 * also be called by itself.
 */
#include "drive/State.h"

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Text.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/Characters/Core/CoreCity.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/PerkSelecter.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/Global/Save/UserData.h"
#include "Scripts/Global/Tutorial/TutorialController.h"
#include "Scripts/UI/Perks/PopupPerks.h"
#include "common/Pool/CloneList.h"

namespace Drive {
namespace {

using namespace Qorbel::Lumvark::Gameplay;
using Qorbel::Lumvark::TalentCards::TalentsCardModel;

/// With the digits of the float, not those of the double it widens to.
Json Number(float value) { return std::strtod(fmt::format("{}", value).c_str(), nullptr); }

// A currency with no entry counts as zero. The map is const, so it is searched with find, as
// operator[] would have to insert.
int GoldIn(const std::map<CurrencyTypes, int>& amounts) {
    const auto gold = amounts.find(CurrencyTypes::GOLD);
    return gold == amounts.end() ? 0 : gold->second;
}

// Names are not made unique: two controls of the same name appear twice.
Json Tappable(const GameRun& game) {
    Json names = Json::array();
    for (const Ref<Control>& control : game.Tappable()) names.push_back(control->GetObject().Name());
    return names;
}

// Walks from the label up to its root, because one enabled group with no alpha anywhere above
// hides it. Disabled groups are passed over. Where the label lies on the screen, and what is drawn
// over it, play no part.
bool IsShown(const Text& label) {
    for (Ref<SceneObject> object = label.GetObject(); object; object = object->Parent())
        if (const auto group = object->GetComponent<CanvasGroup>(); group && group->IsEnabled() && group->alpha <= 0)
            return false;
    return label.IsActiveAndEnabled() && label.color.a > 0 && !label.text.empty();
}

Json Texts() {
    Json texts = Json::array();
    for (const Ref<Text>& label : FindAll<Text>())
        if (IsShown(*label)) texts.push_back(label->text);
    return texts;
}

// Cards come from the store itself, since asking the model would make it write. What cannot be read counts as none.

int StoredDraws() try {
    return LocalStorageUtils::GetInt(TalentsCardModel::DRAWN_CARD_KEY);
} catch (const std::exception&) {
    return 0;
}

Json StoredCards() try {
    // Malformed text makes parse throw and a missing "Items" makes at throw; both end in the empty
    // array below.
    return Json::parse(LocalStorageUtils::GetString(TalentsCardModel::TALENT_CARD_KEY)).at("Items");
} catch (const std::exception&) {
    return Json::array();
}

int CountObjects(const Transform::ChildList& objects) {
    int count = 0;
    // An inactive pooled clone is left out along with everything below it, while other inactive
    // objects do count. A root with one active child and two inactive clones gives 2, so clones
    // waiting for reuse do not look like a growing scene.
    for (const SceneObject& object : objects)
        if (object.IsActive() || !object.GetComponent<PooledClone>()) count += 1 + CountObjects(object.Children());
    return count;
}

Json AnalyticsEvents(const GameRun& game) {
    Json events = Json::array();
    for (const AnalyticsEvent& event : game.AnalyticsEvents()) {
        events.push_back({{"event", event.event}});
        // The key is left out, not set to null, when the event has no level; the same goes for the
        // reason.
        if (event.level) events.back()["level"] = *event.level;
        if (event.reason) events.back()["reason"] = *event.reason;
    }
    return events;
}

Json Wagons(const Spawner& spawner) {
    Json wagons = Json::array();
    for (const Ref<Character>& unit : spawner.Carriages()) {
        // Empty references are skipped, so the array can be shorter than the spawner's list, and
        // positions in the two need not match.
        if (!unit) continue;
        wagons.push_back(
            {{"id", unit->Data().Id}, {"x", Number(unit->Position().x)}, {"y", Number(unit->Position().y)}});
    }
    return wagons;
}

Json Enemies(const Spawner& spawner) {
    Json enemies = Json::array();
    for (const Ref<Character>& unit : spawner.Zombies()) {
        if (!unit) continue;
        // Floats go through Number, so that 0.1f is printed as 0.1 and not as 0.10000000149.
        enemies.push_back({{"id", unit->Data().Id},
                           {"class", unit->Type().name},
                           {"x", Number(unit->Position().x)},
                           {"y", Number(unit->Position().y)},
                           {"hp", Number(unit->CurStats().Get(HP))}});
    }
    return enemies;
}

Json Result(const std::optional<GameResult>& result) {
    // Null means that the level has no result yet, which differs from a lost one with "win" false.
    if (!result) return nullptr;
    return {{"win", result->IsWin}, {"kills", result->KillCount}, {"gold", GoldIn(result->Rewards)}};
}

// What the content offers, in the order of the home screen's carousel and of the card grid.

Json LevelNames(const Ref<GameManager>& manager) {
    Json names = Json::array();
    // The manager can exist before its sheet data does, so both are tested; until then the list is
    // empty.
    if (manager && manager->HasSheetGameData())
        for (const LevelRow& level : manager->SheetGameData().Levels) names.push_back(level.Name);
    return names;
}

// These are the cards the content defines, whereas StoredCards reads those in the player's store.
Json CardIds(const Ref<GameManager>& manager) {
    Json ids = Json::array();
    if (manager && manager->HasTalentCards())
        for (const auto& card : manager->TalentCards().talentCardItems) ids.push_back(card.cardIndex);
    return ids;
}

Json Level() {
    const Ref<LevelController> level = LevelController::Existing();
    if (!level) return nullptr;
    // The cast gives null when the core is of another kind or not there, and its health and shield
    // are then reported as 0.
    const Ref<CoreCity> core = level->Core().As<CoreCity>();
    Json perks = Json::array();
    for (const PerkRow* perk : level->PerkSelecter()->SelectedPerks()) perks.push_back(perk->Id);
    // The index counts in the same table that LevelNames walks, so it picks this level's name out
    // of "levels". A running level is taken to imply a manager with loaded sheet data; neither is
    // tested here.
    return {{"index", GameManager::Instance().SheetGameData().Levels.IndexOf(level->LevelData())},
            {"wave", level->Spawner()->WaveIndex()},
            {"exp", level->CurExp()},
            {"playerLevel", level->CurLevel()},
            {"kills", level->CurKilledEnemies()},
            {"coreHp", Number(core ? core->CurHp() : 0)},
            {"coreShield", Number(core ? core->CurShield() : 0)},
            {"perks", perks},
            {"offer", OfferedPerks()},
            {"wagons", Wagons(*level->Spawner())},
            {"enemies", Enemies(*level->Spawner())},
            {"result", Result(level->Result())}};
}

}  // namespace

std::vector<std::string> OfferedPerks() {
    std::vector<std::string> ids;
    const Ref<YwSceneManager> scenes = YwSceneManager::Instance();
    // While the popup is closing its controller may still be found, but its perks are no longer on
    // offer.
    if (!scenes || scenes->IsClosing("PopupPerks")) return ids;
    if (const auto popup = scenes->ControllerOf("PopupPerks").As<Qorbel::Lumvark::UI::PopupPerks>())
        for (const PerkRow* perk : popup->Offer()) ids.push_back(perk->Id);
    return ids;
}

Json ReadState(const GameRun& game) {
    const Ref<YwSceneManager> scenes = YwSceneManager::Instance();
    const Ref<GameManager> manager = GameManager::Existing();
    const Ref<UserData> user = UserData::Existing();
    const Ref<TutorialController> tutorial = TutorialController::Existing();
    // The keys are the same in every snapshot, so a reader need not test for them; only "level"
    // turns null, when no level is running. Without a manager the state reads as NO_PLAY.
    return {{"frame", Time::FrameCount()},
            {"screen", scenes ? scenes->TopScreen() : ""},
            {"popups", scenes ? Json(scenes->OpenPopUps()) : Json::array()},
            {"gameState", EnumName(manager ? manager->GameState() : GameState::NO_PLAY)},
            {"tappable", Tappable(game)},
            {"texts", Texts()},
            {"gold", user ? GoldIn(user->Currency()) : 0},
            {"levels", LevelNames(manager)},
            {"unlockedLevels", user ? Json(user->UnlockedLevels()) : Json::array()},
            {"curTut", tutorial ? tutorial->CurTut() : 0},
            {"draws", StoredDraws()},
            {"cardIds", CardIds(manager)},
            {"cards", StoredCards()},
            {"objects", CountObjects(World::Get().Roots())},
            {"errors", Runtime::Current().ErrorCount()},
            {"analytics", AnalyticsEvents(game)},
            {"level", Level()},
            {"created", World::Get().EnabledSoFar()}};
}

}  // namespace Drive
