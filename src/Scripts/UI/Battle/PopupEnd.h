#pragma once

#include <map>

#include "Platform/UI/Controls.h"
#include "Platform/UI/Text.h"
#include "Plugins/YwSystem/YwController.h"
#include "Scripts/Game/Level/GameResult.h"

namespace Qorbel::Lumvark::UI {

/// Shows the `GameResult` it is opened with, and pays its rewards on the way home.
class PopupEnd final : public YwController {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void OnSet(const std::any& data) override;
    /// There is no way out without the reward.
    void OnKeyBack() override { ClaimReward(); }

    /// The result's rewards, raised by the player's talent cards.
    std::map<Global::CurrencyTypes, int> GetRewards() const;
    void ClaimReward();

private:
    void Initialize();

    Ref<SceneObject> winFrame, loseFrame;
    Ref<Button> claimBtn;
    Ref<Text> rewardTxt;
    Gameplay::GameResult gameResult;
    float rewardMultiply = 0;
    bool isClaimed = false;
};

}  // namespace Qorbel::Lumvark::UI
