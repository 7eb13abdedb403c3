/*
 * Draws an offer of perks, one for each card at most, and draws again on the reload button or a
 * reroll event. OnEnable needs a level to draw from, OnShow starts the tutorial when it is due,
 * and OnDisable drops the offer and resumes the game. The choice itself is made in PerkCard, which
 * also ends the tutorial begun here.
 */
#include "Scripts/UI/Perks/PopupPerks.h"

#include "Platform/Scene/SlotList.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Level/LevelController.h"
#include "Scripts/Global/Tutorial/TutorialController.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;

void PopupPerks::Declare(Fields& fields) {
    YwController::Declare(fields);
    fields.Require("perkCards", perkCards);
    fields.Require("trainView", trainView);
    fields.Require("btnReload", btnReload);
}

// A card that is not a slot is never given a perk, and a tap on it would choose none.
void PopupPerks::OnValidate() { CheckNamesEachOnce(perkCards, GetObject(), "perkCards"); }

void PopupPerks::Awake() {
    YwController::Awake();
    btnReload->onClick.Connect(this, &PopupPerks::OnBtnReloadClicked);
}

void PopupPerks::OnEnable() {
    YwController::OnEnable();
    // A request that had to wait its turn can outlive its level; the screen change behind it closes the popup again.
    const auto level = Gameplay::LevelController::Existing();
    // The offer then stays empty, which also keeps OnShow from starting the tutorial.
    if (!level) return;
    perkSelecter = level->PerkSelecter();
    trainView->ShowViews();
    GetPerks();
    EventDispatcher::Instance().Register<GameEvents::OnRerollPerk>(this, &PopupPerks::GetPerks);
}

void PopupPerks::OnShow() {
    YwController::OnShow();
    if (!offer.empty() && TutorialController::IsDue(TutorialController::PerkStep)) StartRoutine(ShowTutorial());
}

void PopupPerks::OnDisable() {
    YwController::OnDisable();
    offer.clear();
    EventDispatcher::Instance().Unregister<GameEvents::OnRerollPerk>(this, &PopupPerks::GetPerks);
    if (const auto game = GameManager::Existing()) game->ResumeGame();
}

void PopupPerks::OnKeyBack() {
    const auto tutorial = TutorialController::Existing();
    // Both tests are needed: during the half second before the tutorial appears, touch is blocked
    // but nothing is showing yet.
    if (tutorial && (tutorial->IsBlocking() || tutorial->IsShowing())) return;
    YwController::OnKeyBack();
}

Routine PopupPerks::ShowTutorial() {
    // Blocking comes first, so that no card can be tapped during the delay.
    TutorialController::Instance().BlockTouch(true);
    co_await Delay(500ms);
    TutorialController::Instance().Show(TutorialController::PerkStep);
}

void PopupPerks::GetPerks() {
    offer = perkSelecter->GetPerks(static_cast<int>(perkCards.size()));
    for (size_t slot = 0; slot < perkCards.size(); ++slot) {
        // The selecter may give fewer perks than there are cards: with three cards and two perks,
        // the third card is hidden.
        perkCards[slot]->GetObject().SetActive(slot < offer.size());
        if (slot < offer.size()) perkCards[slot]->Initialize(*offer[slot]);
    }
}

void PopupPerks::OnBtnReloadClicked() {
    PlayTap();
    GetPerks();
}

}  // namespace Qorbel::Lumvark::UI
