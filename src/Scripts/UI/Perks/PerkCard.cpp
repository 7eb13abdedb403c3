/*
 * Fills a card from a perk row and, on a tap, closes the popup and posts the row as the chosen
 * perk. Initialize has to come before the first tap, since the tap passes on the row that is
 * stored.
 */
#include "Scripts/UI/Perks/PerkCard.h"

#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Global/Events/GameEvents.h"
#include "Scripts/Global/Tutorial/TutorialController.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;

void PerkCard::Declare(Fields& fields) {
    fields.Require("resource", resource);
    fields.Require("txtName", txtName);
    fields.Require("txtDesc", txtDesc);
    fields.Require("imgBG", imgBG);
    fields.Require("imgPerkIcon", imgPerkIcon);
    fields.Require("button", button);
}

void PerkCard::Initialize(const Data::PerkRow& perk) {
    perkData = &perk;
    LoadData();
}

void PerkCard::LoadData() {
    txtName->text = perkData->Name;
    txtDesc->text = perkData->Description;
    imgBG->sprite = resource->FrameOf(*perkData);
    imgPerkIcon->sprite = resource->IconOf(*perkData);
}

void PerkCard::OnBtnPerkClicked() {
    PlayTap();
    // The routine takes its own copy of the pointer, so a new row given to the card during the
    // wait cannot change what was chosen.
    StartRoutine(Choose(perkData));
}

// No second tap can land: the tutorial's blocker is up from the first, and the screen manager's shield takes over.
Routine PerkCard::Choose(const Data::PerkRow* perk) {
    if (TutorialController::IsDue(TutorialController::PerkStep)) {
        TutorialController::Instance().Hide(TutorialController::PerkStep);
        co_await Delay(500ms);
        // Lifts the block that PopupPerks::ShowTutorial put up.
        TutorialController::Instance().BlockTouch(false);
    }
    YwSceneManager::Instance()->Close();
    EventDispatcher::Instance().Post(GameEvents::OnPerkChosen{perk});
}

}  // namespace Qorbel::Lumvark::UI
