#include "Scripts/UI/Tutorial/Tut1.h"

#include "Platform/UI/UITweens.h"
#include "Scripts/Global/Tutorial/TutorialController.h"
#include "Scripts/Global/Utilities/SceneUtilities.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;

namespace {
constexpr float TOP_SHOWN_Y = 685, TOP_HIDDEN_Y = 2000;
constexpr float BOTTOM_SHOWN_Y = -810, BOTTOM_HIDDEN_Y = -1500;
constexpr float SLIDE_SECONDS = 0.5f;
}  // namespace

void Tut1::Declare(Fields& fields) {
    fields.Require("imgTop", imgTop);
    fields.Require("imgBot", imgBot);
    fields.Require("zomTalk", zomTalk);
    fields.Require("imgArrows", imgArrows);
}

Routine Tut1::Show() {
    TutorialController::Instance().BlockTouch(true);
    imgTop->SetAnchoredPosition({imgTop->AnchoredPosition().x, TOP_HIDDEN_Y});
    imgBot->SetAnchoredPosition({imgBot->AnchoredPosition().x, BOTTOM_HIDDEN_Y});
    HidePointers();
    SlideTo(TOP_SHOWN_Y, BOTTOM_SHOWN_Y);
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
    SlideTo(TOP_HIDDEN_Y, BOTTOM_HIDDEN_Y);
    // The blocker is shared and its last setter wins: the card that was tapped lifts it long before this wait ends.
    co_await DelayFrames(600);
    TutorialController::Instance().BlockTouch(false);
    GetObject().SetActive(false);
}

void Tut1::SlideTo(float topY, float bottomY) const {
    Tweens::KillAll(imgTop);
    Tweens::KillAll(imgBot);
    Tweens::AnchoredMoveY(imgTop, topY, SLIDE_SECONDS);
    Tweens::AnchoredMoveY(imgBot, bottomY, SLIDE_SECONDS);
}

void Tut1::HidePointers() const {
    Utilities::Hide(zomTalk);
    for (const Ref<RectTransform>& arrow : imgArrows) Utilities::Hide(arrow);
}

}  // namespace Qorbel::Lumvark::UI
