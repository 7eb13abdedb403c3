/*
 * Shows a talent card either as a lock or, when the player owns it, with its face, level and
 * experience. ShowViews decides between the two from the model and remembers the card, so that a
 * change to that card can refresh the view by itself. The same class serves the grid, where a tap
 * opens the upgrade popup, and that popup, where `showInUpgrade` turns off the button and the
 * upgrade mark.
 */
#include "Scripts/UI/Cards/TalentCardItemView.h"

#include <fmt/format.h>

#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/TalentCards/TalentsCardModel.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

using namespace TalentCards;

void TalentCardItemView::Declare(Fields& fields) {
    CardFace::Declare(fields);
    fields.Require("lockGo", lockGo);
    fields.Require("activeView", activeView);
    fields.Require("cardLevelTxt", cardLevelTxt);
    fields.Require("cardExpTxt", cardExpTxt);
    fields.Require("expProgressIm", expProgressIm);
    fields.Add("openCardBtn", openCardBtn);
    fields.Add("notiGo", notiGo);
    fields.Add("showInUpgrade", showInUpgrade);
}

// Only the view inside the upgrade popup goes without them.
void TalentCardItemView::OnValidate() {
    CardFace::OnValidate();
    if (showInUpgrade) return;
    // This comes before the press check below, which dereferences the button.
    CheckField(static_cast<bool>(openCardBtn), "openCardBtn", "a card of the grid needs it");
    CheckField(static_cast<bool>(notiGo), "notiGo", "a card of the grid needs it");
    CheckTakesPresses(*openCardBtn, GetObject(), "openCardBtn", ShowingAround(openCardBtn->GetObject()));
}

// The button is live while the card is owned, which is when the owned view shows and the lock does not.
Showing TalentCardItemView::ShowingAround(const SceneObject& control) const {
    if (showInUpgrade || !openCardBtn || &control != &openCardBtn->GetObject()) return {};
    Showing showing = Owned();
    showing.enabled = true;
    return showing;
}

void TalentCardItemView::OnEnable() {
    // The view listens only while it is enabled. A change made in the meantime shows at the next
    // ShowViews.
    TalentsCardModel::OnChangeOwnedCard().Connect(this, &TalentCardItemView::UpgradeTalentCard);
}

void TalentCardItemView::OnDisable() { TalentsCardModel::OnChangeOwnedCard().Disconnect(*this); }

void TalentCardItemView::Start() {
    // In the upgrade popup the button may be missing, so it is not touched there. ShowViews keeps
    // to the same rule for the button and the upgrade mark.
    if (!showInUpgrade) openCardBtn->onClick.Connect(this, &TalentCardItemView::OpenCard);
}

void TalentCardItemView::ShowViews(const TalentCardItem& cardItem) {
    // The card is remembered even when it is locked, so that the cell can unlock itself when the
    // model reports that card as changed.
    _cardItem = cardItem;
    const PlayerOwnedTalentCard* owned = TalentsCardModel::Instance().FindOwned(cardItem.cardIndex);
    lockGo->SetActive(!owned);
    activeView->SetActive(owned != nullptr);
    if (!showInUpgrade) openCardBtn->SetEnabled(owned != nullptr);
    // A locked card has no level or experience to read, and its face keeps whatever was there, as
    // its view is off.
    if (!owned) return;

    ShowFace(cardItem);
    cardLevelTxt->text = fmt::format("Lv.{0}", owned->curLevel);
    cardExpTxt->text = fmt::format("{0}/{1}", owned->curExp, owned->expToNextLevel);
    // Both numbers are cast because whole-number division would give 0 until the level is
    // complete: 3 of 12 must fill 0.25.
    expProgressIm->SetFillAmount(static_cast<float>(owned->curExp) / static_cast<float>(owned->expToNextLevel));
    if (!showInUpgrade) notiGo->SetActive(owned->IsCanUpgrade());
}

void TalentCardItemView::UpgradeTalentCard(int cardId) {
    // Each enabled view hears of each change and answers only for its own card. One that has not
    // been given a card yet ignores them all.
    if (_cardItem && _cardItem->cardIndex == cardId) ShowViews(*_cardItem);
}

void TalentCardItemView::OpenCard() {
    PlayTap();
    // value() throws if no card was ever shown here. It also passes on the card itself rather than
    // the optional, which is the type that the popup casts to.
    YwSceneManager::Instance()->PopUp("PopupUpgradeCard", _cardItem.value());
}

}  // namespace Qorbel::Lumvark::UI
