/*
 * Lists the talent cards in a grid of cells and draws new ones for gold. Cells and catalogue are
 * matched by position, and UpdateTalentCardsView refreshes the cells, the button and the price
 * together. It runs when the screen opens and after each draw; between those, a change in gold
 * updates the button alone. The drawn cards are handed to a popup that reveals them.
 */
#include "Scripts/UI/Cards/ScreenTalentCards.h"

#include "Platform/Scene/Showing.h"
#include "Platform/Scene/SlotList.h"
#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/TalentCards/CardShop.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;

void ScreenTalentCards::Declare(Fields& fields) {
    YwController::Declare(fields);
    fields.Require("talentCardItems", talentCardItems);
    fields.Require("drawCardBtn", drawCardBtn);
    fields.Add("backBtn", backBtn);
    fields.Require("drawPriceTxt", drawPriceTxt);
}

// A cell left out would show a lock that takes taps, and a card without a cell, or whose cell never shows or never
// opens it, could never be upgraded.
void ScreenTalentCards::OnValidate() {
    CheckNamesEachOnce(talentCardItems, GetObject(), "talentCardItems");
    for (const Ref<TalentCardItemView>& cell : talentCardItems) {
        // Such a view connects no click handler, so in the grid it could not open its card.
        CheckReferred(!cell->ShowsInUpgrade(), "talentCardItems", cell->GetObject(),
                      "is set to showInUpgrade, as the upgrade popup's view, which opens nothing");
        CheckCanShow(cell->GetObject(), GetObject(), "talentCardItems");
    }
}

void ScreenTalentCards::Start() {
    YwController::Start();
    drawCardBtn->onClick.Connect(this, &ScreenTalentCards::DrawCard);
    if (backBtn) backBtn->onClick.Connect(this, &ScreenTalentCards::OnKeyBack);
}

void ScreenTalentCards::OnEnable() {
    YwController::OnEnable();
    // The button depends on the gold held, which can change while the screen is open. The
    // registration lasts only until OnDisable.
    EventDispatcher::Instance().Register<GameEvents::OnCurrencyChanged>(this, &ScreenTalentCards::OnCurrencyChanged);
    UpdateTalentCardsView();
}

void ScreenTalentCards::OnDisable() {
    YwController::OnDisable();
    EventDispatcher::Instance().Unregister<GameEvents::OnCurrencyChanged>(this, &ScreenTalentCards::OnCurrencyChanged);
}

bool ScreenTalentCards::CanDraw() { return TalentCards::CardShop::CanDraw(); }

void ScreenTalentCards::DrawCard() {
    // The method is public and can be called without the button, so it checks for itself instead
    // of relying on the button being off.
    if (!CanDraw()) return;
    PlayTap();
    const std::vector<TalentCards::TalentCardItem> cards = TalentCards::CardShop::Draw();
    // The grid is refreshed before the popup opens, so the new cards are already in place behind
    // it when it closes.
    UpdateTalentCardsView();
    YwSceneManager::Instance()->PopUp("PopupOpenCards", cards);
}

void ScreenTalentCards::OnCurrencyChanged(const GameEvents::OnCurrencyChanged& change) {
    // Other currencies do not affect the draw button.
    if (change.Type == CurrencyTypes::GOLD) ShowDrawButton();
}

void ScreenTalentCards::ShowDrawButton() { drawCardBtn->interactable = CanDraw(); }

void ScreenTalentCards::UpdateTalentCardsView() {
    // Cell 0 shows the catalogue's first card, and so on. With more cells than cards, at() throws
    // instead of reading past the end; with fewer, the remaining cards have no cell.
    for (size_t i = 0; i < talentCardItems.size(); ++i)
        talentCardItems[i]->ShowViews(TalentCards::CardShop::Catalogue().talentCardItems.at(i));
    ShowDrawButton();
    drawPriceTxt->text = std::to_string(TalentCards::CardShop::Price());
    // Red marks a draw that is not possible now, by the same test that turns the button off.
    drawPriceTxt->color = CanDraw() ? Colors::Black : Colors::Red;
}

}  // namespace Qorbel::Lumvark::UI
