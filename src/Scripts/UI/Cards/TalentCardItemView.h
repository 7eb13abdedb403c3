#pragma once

#include <optional>

#include "Platform/UI/Controls.h"
#include "Scripts/UI/Cards/CardFace.h"

namespace Qorbel::Lumvark::UI {

/// One card of the collection with its level and experience, or a lock while the player does not own it.
class TalentCardItemView final : public CardFace, public IShowsControls {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    Showing ShowingAround(const SceneObject& control) const override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ShowViews(const TalentCards::TalentCardItem& cardItem);
    /// What `ShowViews` shows and hides for a card that the player owns.
    Showing Owned() const { return {.shown = {&activeView->GetObject()}, .hidden = {&lockGo->GetObject()}}; }
    bool ShowsInUpgrade() const { return showInUpgrade; }

private:
    void UpgradeTalentCard(int cardId);
    void OpenCard();

    Ref<SceneObject> lockGo;
    Ref<SceneObject> activeView;
    Ref<Text> cardLevelTxt, cardExpTxt;
    Ref<Image> expProgressIm;
    Ref<Button> openCardBtn;
    Ref<SceneObject> notiGo;
    /// The view inside the upgrade popup, which has neither the button nor the badge.
    bool showInUpgrade = false;
    std::optional<TalentCards::TalentCardItem> _cardItem;
};

}  // namespace Qorbel::Lumvark::UI
