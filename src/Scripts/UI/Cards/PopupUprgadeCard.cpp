/*
 * Shows one owned card with its description and lets the player upgrade it. OnSet keeps the card's
 * definition, and Initialize looks up the player's copy and fills the view from both. UpgradeCard
 * changes the model, plays a short animation and runs Initialize again, so the popup follows the
 * model without being reopened. The close button is off while the card is being scaled.
 */
#include "Scripts/UI/Cards/PopupUprgadeCard.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Game/TalentCards/CardShop.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

using namespace TalentCards;

void PopupUprgadeCard::Declare(Fields& fields) {
    YwController::Declare(fields);
    fields.Require("itemView", itemView);
    fields.Require("cardDescriptionTxt", cardDescriptionTxt);
    fields.Require("upgradeBtn", upgradeBtn);
    fields.Require("closeBtn", closeBtn);
    fields.Require("buffVfx", buffVfx);
}

void PopupUprgadeCard::Start() {
    YwController::Start();
    upgradeBtn->onClick.Connect(this, &PopupUprgadeCard::UpgradeCard);
    closeBtn->onClick.Connect(this, &PopupUprgadeCard::OnKeyBack);
}

void PopupUprgadeCard::OnSet(const std::any& data) {
    YwController::OnSet(data);
    // This form of any_cast throws on data of another type, so the popup must be opened with a
    // `TalentCardItem` itself.
    _item = std::any_cast<TalentCardItem>(data);
    // The last card's upgrade may still be playing.
    buffVfx->SetActive(false);
    Initialize();
}

// The upgrade's burst goes as the popup opens, and a second after each upgrade; the card is always one that the
// player owns, so its lock never shows.
Showing PopupUprgadeCard::ShowingAround(const SceneObject& control) const {
    // For controls other than these two buttons the popup has nothing to add.
    if (&control != &upgradeBtn->GetObject() && &control != &closeBtn->GetObject()) return {};
    Showing showing{.hidden = itemView->Owned().hidden};
    showing.hidden.push_back(&buffVfx->GetObject());
    return showing;
}

void PopupUprgadeCard::OnKeyBack() {
    PlayTap();
    YwController::OnKeyBack();
}

void PopupUprgadeCard::Initialize() {
    itemView->ShowViews(_item);
    const PlayerOwnedTalentCard* owned = TalentsCardModel::Instance().FindOwned(_item.cardIndex);
    if (!owned) throw std::logic_error("Only a card that is owned can be upgraded");
    // A copy is kept, so UpgradeCard tests the state that the player was shown. It goes stale once
    // the model changes, until Initialize runs again.
    _ownedCard = *owned;
    cardDescriptionTxt->text = _item.GetDescription(_ownedCard.curLevel);
    upgradeBtn->interactable = _ownedCard.IsCanUpgrade();
}

void PopupUprgadeCard::UpgradeCard() {
    PlayTap();
    // The tap is heard either way, but a card that cannot be upgraded leaves the model and the
    // close button untouched.
    if (!_ownedCard.IsCanUpgrade()) return;
    closeBtn->SetEnabled(false);
    TalentsCardModel::Instance().UpgradeCard(CardShop::Catalogue(), _item.cardIndex);

    Transform& card = itemView->GetTransform();
    const float scale = card.LocalScale().x;
    // A card at scale 1 grows to 1.25 in 0.2 s and is back at 1 after 0.3 s, when closing is
    // allowed again. The burst goes at 1.3 s, so the popup can be closed while it is still
    // showing.
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(card, scale + 0.25f, 0.2f))
        .Append(Tweens::Scale(card, scale, 0.1f))
        .AppendCallback([this] { closeBtn->SetEnabled(true); })
        .AppendInterval(1)
        .AppendCallback([this] { buffVfx->SetActive(false); });
    buffVfx->SetActive(true);
    // The model has already changed, so this fills in the new level and description and turns the
    // button off if the next upgrade is out of reach.
    Initialize();
}

}  // namespace Qorbel::Lumvark::UI
