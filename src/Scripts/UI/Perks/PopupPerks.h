#pragma once

#include "Plugins/YwSystem/YwController.h"
#include "Scripts/Game/Level/PerkSelecter.h"
#include "Scripts/UI/Perks/PerkCard.h"
#include "Scripts/UI/Perks/PerkTrainWagonView.h"

namespace Qorbel::Lumvark::UI {

/// Offers perks at the start of a level and at each level-up. The battle goes on when it has closed.
class PopupPerks final : public YwController {
public:
    /// The perks on the cards, from the top.
    const std::vector<const Data::PerkRow*>& Offer() const { return offer; }
    /// Draws a fresh offer.
    void GetPerks();
    void OnBtnReloadClicked();

    void Declare(Fields& fields) override;
    void OnValidate() override;
    void Awake() override;
    void OnEnable() override;
    void OnShow() override;
    void OnDisable() override;
    /// Closes without a choice, unless the tutorial is in the way.
    void OnKeyBack() override;

private:
    Routine ShowTutorial();

    std::vector<Ref<PerkCard>> perkCards;
    Ref<PerkTrainWagonView> trainView;
    Ref<Button> btnReload;
    Ref<Gameplay::PerkSelecter> perkSelecter;
    std::vector<const Data::PerkRow*> offer;
};

}  // namespace Qorbel::Lumvark::UI
