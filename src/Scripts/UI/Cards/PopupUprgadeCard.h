#pragma once

#include "Plugins/YwSystem/YwController.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/UI/Cards/TalentCardItemView.h"

namespace Qorbel::Lumvark::UI {

/// Says what an owned card does and spends its experience. It is opened with the card's definition.
class PopupUprgadeCard final : public YwController, public IShowsControls {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void OnSet(const std::any& data) override;
    Showing ShowingAround(const SceneObject& control) const override;
    void OnKeyBack() override;

    void UpgradeCard();

private:
    void Initialize();

    Ref<TalentCardItemView> itemView;
    Ref<Text> cardDescriptionTxt;
    Ref<Button> upgradeBtn, closeBtn;
    Ref<SceneObject> buffVfx;
    TalentCards::TalentCardItem _item;
    /// As it stood when the popup was last filled in.
    TalentCards::PlayerOwnedTalentCard _ownedCard;
};

}  // namespace Qorbel::Lumvark::UI
