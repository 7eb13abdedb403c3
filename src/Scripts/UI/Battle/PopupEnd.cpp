/*
 * Opens on the `GameResult` of a finished level, shows the win or the lose frame with the gold
 * earned, and pays the rewards when the player claims them or goes back. OnSet stores the result
 * and the talent bonus before it fills the popup, because GetRewards works from both. The text and
 * the payment each call GetRewards, so the gold shown is the gold paid.
 */
#include "Scripts/UI/Battle/PopupEnd.h"

#include "Scripts/Game/GameManager.h"
#include "Scripts/Global/Save/UserData.h"
#include "Scripts/UI/ReturnHome.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;

void PopupEnd::Declare(Fields& fields) {
    YwController::Declare(fields);
    fields.Require("winFrame", winFrame);
    fields.Require("loseFrame", loseFrame);
    fields.Require("claimBtn", claimBtn);
    fields.Require("rewardTxt", rewardTxt);
}

void PopupEnd::Start() {
    YwController::Start();
    claimBtn->onClick.Connect(this, &PopupEnd::ClaimReward);
}

void PopupEnd::OnSet(const std::any& data) {
    YwController::OnSet(data);
    AudioManager::Instance().PlayMusic(AudioClipType::BGM_Home);
    const StatTable talents = GameManager::Instance().TalentCards().GetTalentCardStats(TalentCards::CardTarget::CITY);
    rewardMultiply = talents.Get(StatTypes::GOLD_GAIN);
    gameResult = std::any_cast<Gameplay::GameResult>(data);
    isClaimed = false;
    Initialize();
}

void PopupEnd::Initialize() {
    winFrame->SetActive(gameResult.IsWin);
    loseFrame->SetActive(!gameResult.IsWin);
    // GetRewards returns a fresh map, and a result without gold gets a 0 from operator[], so the
    // text then reads "0".
    rewardTxt->text = std::to_string(GetRewards()[CurrencyTypes::GOLD]);
}

std::map<CurrencyTypes, int> PopupEnd::GetRewards() const {
    std::map<CurrencyTypes, int> rewards;
    // The stat is the bonus alone, so 1 is added for the base amount: a bonus of 0.2 turns 50 into
    // 1.2 * 50 = 60.
    for (const auto& [currency, amount] : gameResult.Rewards)
        rewards[currency] = RoundToInt((rewardMultiply + 1) * static_cast<float>(amount));
    return rewards;
}

void PopupEnd::ClaimReward() {
    // The flag is set in the same step that tests it, so a second click, or going back after a
    // claim, pays nothing. OnSet clears it for the next result.
    if (std::exchange(isClaimed, true)) return;
    PlayTap();
    for (const auto& [currency, amount] : GetRewards()) UserData::Instance().AddCurrency(currency, amount);
    ReturnHome();
}

}  // namespace Qorbel::Lumvark::UI
