#pragma once

#include <vector>

#include "Plugins/YwSystem/YwController.h"
#include "Scripts/Global/Events/GameEvents.h"
#include "Scripts/UI/Cards/TalentCardItemView.h"

namespace Qorbel::Lumvark::UI {

/// The card collection, and the button that buys more.
class ScreenTalentCards final : public YwController {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowViews() { UpdateTalentCardsView(); }
    size_t CellCount() const { return talentCardItems.size(); }
    static bool CanDraw();
    void DrawCard();

private:
    void OnCurrencyChanged(const Global::GameEvents::OnCurrencyChanged& change);
    void ShowDrawButton();
    void UpdateTalentCardsView();

    /// One for each card there is, in the catalogue's order.
    std::vector<Ref<TalentCardItemView>> talentCardItems;
    Ref<Button> drawCardBtn;
    /// May be left out: a screen with none below it has nowhere to go back to.
    Ref<Button> backBtn;
    Ref<Text> drawPriceTxt;
};

}  // namespace Qorbel::Lumvark::UI
