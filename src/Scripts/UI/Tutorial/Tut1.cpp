/*
 * Brings two plates in to frame the view, then reveals the pointers, and later takes everything
 * away again. Show and Hide are routines built on the same two helpers, SlideTo for the plates and
 * HidePointers for the arrows and zomTalk. Both raise the shared touch blocker before they move
 * anything and lower it after their last wait.
 */
#include "Scripts/UI/Tutorial/Tut1.h"

#include "Platform/UI/UITweens.h"
#include "Scripts/Global/Tutorial/TutorialController.h"
#include "Scripts/Global/Utilities/SceneUtilities.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;

namespace {
constexpr float TopShownY = 685, TopHiddenY = 2000;
constexpr float BottomShownY = -810, BottomHiddenY = -1500;
constexpr float SlideSeconds = 0.5f;
}  // namespace

void Tut1::Declare(Fields& fields) {
    fields.Require("imgTop", imgTop);
    fields.Require("imgBot", imgBot);
    fields.Require("zomTalk", zomTalk);
    fields.Require("imgArrows", imgArrows);
}

Routine Tut1::Show() {
    TutorialController::Instance().BlockTouch(true);
    // Only y is replaced, so each plate keeps the x that its layout gave it.
    imgTop->SetAnchoredPosition({imgTop->AnchoredPosition().x, TopHiddenY});
    imgBot->SetAnchoredPosition({imgBot->AnchoredPosition().x, BottomHiddenY});
    HidePointers();
    SlideTo(TopShownY, BottomShownY);
    // These 500 ms match SlideSeconds, so the arrows wait until the plates have arrived. Change
    // both together.
    co_await Delay(500ms);
    for (const Ref<RectTransform>& arrow : imgArrows) {
        Utilities::Show(arrow);
        co_await DelayFrames(2);
    }
    co_await Delay(250ms);
    Utilities::Show(zomTalk);
    co_await Delay(250ms);
    TutorialController::Instance().BlockTouch(false);
}

Routine Tut1::Hide() {
    TutorialController::Instance().BlockTouch(true);
    HidePointers();
    SlideTo(TopHiddenY, BottomHiddenY);
    // The blocker is shared and its last setter wins: the card that was tapped lifts it long before this wait ends.
    co_await DelayFrames(600);
    TutorialController::Instance().BlockTouch(false);
    GetObject().SetActive(false);
}

void Tut1::SlideTo(float topY, float bottomY) const {
    // Show and Hide may overlap, and a slide still running would pull the plate against the new
    // one.
    Tweens::KillAll(imgTop);
    Tweens::KillAll(imgBot);
    Tweens::AnchoredMoveY(imgTop, topY, SlideSeconds);
    Tweens::AnchoredMoveY(imgBot, bottomY, SlideSeconds);
}

void Tut1::HidePointers() const {
    Utilities::Hide(zomTalk);
    for (const Ref<RectTransform>& arrow : imgArrows) Utilities::Hide(arrow);
}

}  // namespace Qorbel::Lumvark::UI
