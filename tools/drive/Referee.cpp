/*
 * Watches a running game and throws a CommandError in the first frame that breaks a rule. The
 * constructor waits for the home screen and notes gold, draws and card levels, which later frames
 * are compared with, before it hooks into the damage event and `afterFrame`. In Check, FollowLevel
 * goes first, because it renews the level, the banner and the owed reward that the other checks
 * read. `hits` is cleared last, so it covers the time since the previous check.
 */
#include "drive/Referee.h"

#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Game/Level/Spawner/Spawner.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/Global/Save/UserData.h"
#include "Scripts/Global/Tutorial/TutorialController.h"

namespace Drive {
namespace {

using namespace Qorbel::Lumvark::Gameplay;
using namespace Qorbel::Lumvark::TalentCards;

/// Its projectile, and then that one's effects.
constexpr int LoadsPerBlow = 2;

bool IsPlaying() { return GameManager::Instance().GameState() == GameState::PLAY; }
int Gold() { return UserData::Instance().GetCurrency(CurrencyTypes::GOLD); }
int Draws() { return TalentsCardModel::PlayerDrawnCard().Value(); }

// A card at level 1 adds nothing, so drawing a new one does not look like an upgrade: levels 1, 3
// and 2 give 0 + 2 + 1 = 3.
int CardLevels() {
    int levels = 0;
    for (const PlayerOwnedTalentCard& card : TalentsCardModel::Instance().PlayerOwnedTalentCards())
        levels += card.curLevel - 1;
    return levels;
}

// The bonus is a fraction: 0.25 on a reward of 120 gives 150.
int RewardFor(GameResult result) {
    const float bonus = GameManager::Instance().TalentCards().GetTalentCardStats(CardTarget::CITY).Get(GOLD_GAIN);
    return RoundToInt((1 + bonus) * static_cast<float>(result.Rewards[CurrencyTypes::GOLD]));
}

/// What the player has to deal with before the battle may go on; empty when there is nothing.
std::string_view Dialog() {
    // The view returned points into a popup's name, so it must not be kept beyond a change of the
    // list.
    const std::vector<std::string>& popUps = YwSceneManager::Instance()->OpenPopUps();
    if (!popUps.empty()) return popUps.back();
    return TutorialController::Instance().IsShowing() ? "a tutorial panel" : "";
}

}  // namespace

Referee::Referee(GameRun& game) : game(game) {
    game.Until("ScreenHome");
    gold = Gold();
    draws = Draws();
    cardLevels = CardLevels();
    EventDispatcher::Instance().Register<GameEvents::OnTakenDamage>(this, &Referee::CountHit);
    game.afterFrame = [this] { Check(); };
}

// Both hooks hold `this`, and the game outlives the referee, so they have to go.
Referee::~Referee() {
    game.afterFrame = nullptr;
    EventDispatcher::Instance().Unregister<GameEvents::OnTakenDamage>(this, &Referee::CountHit);
}

void Referee::Check() {
    const Runtime& runtime = Runtime::Current();
    // Slow loads are the exception: errors are tolerated there.
    if (runtime.ErrorCount() > 0 && runtime.Options().slowLoads == 0) Foul("an error was logged");
    FollowLevel();
    CheckPause();
    CheckGold();
    CheckProgress();
    hits = 0;
}

void Referee::FollowLevel() {
    // One that has been left is switched off some time before it is destroyed.
    level = LevelController::Existing();
    if (level && !level->IsActiveAndEnabled()) level = nullptr;
    // Must run while `underWay`, `hadResult` and `owed` still describe the level that has gone.
    if (inLevel && !level) SeeLevelOff();
    if (!inLevel && level) ++tally["levels started"];
    inLevel = static_cast<bool>(level);
    if (!inLevel) return;

    // The exchange lets this block run once per level; SeeLevelOff clears the flag for the next.
    if (level->HasResult() && !std::exchange(hadResult, true)) {
        ++tally[level->Result()->IsWin ? "wins" : "losses"];
        if (level->Spawner()->Carriages().empty()) ++tally["results with no wagon"];
        // A reward of zero is not noted as owed, since no rise in gold would ever settle it.
        if (const int reward = RewardFor(*level->Result()); reward > 0) owed = reward;
    }
    const bool banner = IsBossBannerUp();
    if (banner && !hadBanner) ++tally["bosses"];
    hadBanner = banner;

    // A level is only ever removed at the end of a transition.
    underWay.clear();
    // Stays empty outside a transition. When the level vanishes, the list still holds what was
    // under way in its last active frame.
    for (int index = 0; index < EnumCount<Awkward> && YwSceneManager::Instance()->IsBusy(); ++index)
        if (IsNow(static_cast<Awkward>(index))) underWay.push_back(static_cast<Awkward>(index));
}

void Referee::SeeLevelOff() {
    if (!hadResult) ++tally["levels left"];
    for (const Awkward moment : underWay) ++tally[fmt::format("removed during {}", EnumName(moment))];
    // CheckGold comes later in the same frame, so the payment has to be seen in an earlier one.
    if (owed) Foul(fmt::format("a level went without paying its {} gold", *owed));
    hadResult = hadBanner = false;
}

void Referee::CheckPause() {
    std::string_view cover = Dialog();
    if (cover.empty() && hadBanner) cover = "the boss warning";
    if (cover.empty() && hadResult) cover = "the level's result";
    if (cover.empty() && !level) cover = "the menus";
    if (!cover.empty() && IsPlaying()) Foul(fmt::format("the battle runs behind {}", cover));

    // The state could say one thing and the units do another. A blow struck before the pause may still be loading.
    coveredFrames = cover.empty() ? 0 : coveredFrames + 1;
    // With `slowLoads` at 0 or 1 the limit is 3, so a hit counts from the fourth covered frame; at
    // 5 it is 11, and the twelfth is the first.
    if (hits > 0 && coveredFrames > 1 + LoadsPerBlow * std::max(1, Runtime::Current().Options().slowLoads))
        Foul(fmt::format("a unit was hit behind {}", cover));

    const std::vector<std::string>& popUps = YwSceneManager::Instance()->OpenPopUps();
    if (popUps.size() > 1) Foul(fmt::format("{} lies on top of {}", popUps[1], popUps[0]));
}

void Referee::CheckGold() {
    int due = 0;
    // Prices every new draw by its own number: going from 3 to 5 takes off the prices for 3 and 4.
    for (; draws < Draws(); ++draws, ++tally["draws"])
        due -= GameManager::Instance().TalentCards().drawCardStat.DrawCardPrice(draws);
    const int change = Gold() - gold;
    gold = Gold();
    // A reward and a draw may share a frame: 150 owed and a draw for 100 make a change of 50, and
    // 50 is due.
    if (change > 0 && owed) {
        due += *std::exchange(owed, std::nullopt);
        ++tally["rewards"];
    }
    if (change != due) Foul(fmt::format("the gold changed by {} where {} was due", change, due));
    if (change < 0 && gold < 0) Foul("a draw left a debt");
    if (CardLevels() > cardLevels) ++tally["upgrades"];
    cardLevels = CardLevels();
}

void Referee::CheckProgress() {
    // A pause holds this count without clearing it; a hit or the lack of a level clears it.
    if (!level || hits > 0) quietFor = 0;
    else if (IsPlaying()) quietFor += Time::Delta();
    if (quietFor > LongestStalemate) Foul("the battle runs, but nobody hits anybody");

    heldUpFor = IsPlaying() ? 0 : heldUpFor + Time::Delta();
    // The pause button takes presses in a stopped battle too, and does nothing.
    if (heldUpFor > 1 && (!level || !Dialog().empty()) && !game.Tappable().empty()) heldUpFor = 0;
    if (heldUpFor > LongestHoldUp) Foul("nothing goes on and there is nothing to tap");
}

void Referee::Foul(std::string_view what) const {
    // Thrown from `afterFrame`, it passes out through Tick and ends whatever call was letting time
    // pass.
    throw CommandError(fmt::format("frame {}: {} ({})", Time::FrameCount(), what, game.Situation()));
}

}  // namespace Drive
