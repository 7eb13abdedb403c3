/*
 * Fades a panel in over the battle and waits for its button, which hides the step through the
 * controller and resumes the game.
 */
#include "Scripts/UI/Tutorial/Tut2.h"

#include "Platform/UI/UITweens.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Global/Tutorial/TutorialController.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;

namespace {
constexpr float FadeSeconds = 0.25f;
}

void Tut2::Declare(Fields& fields) {
    fields.Require("canvasGroup", canvasGroup);
    fields.Require("btnHide", btnHide);
}

Routine Tut2::Show() {
    TutorialController::Instance().BlockTouch(true);
    canvasGroup->alpha = 0;
    Tweens::Fade(canvasGroup, 1, FadeSeconds);
    // The fade takes 250 ms of this second, which leaves about 750 ms in which a hasty press
    // cannot close the panel unread.
    co_await Delay(1000ms);
    TutorialController::Instance().BlockTouch(false);
}

Routine Tut2::Hide() {
    TutorialController::Instance().BlockTouch(true);
    Tweens::Fade(canvasGroup, 0, FadeSeconds);
    // Slightly longer than the 250 ms fade, so the object is not deactivated while it is still
    // visible.
    co_await Delay(300ms);
    TutorialController::Instance().BlockTouch(false);
    GetObject().SetActive(false);
}

void Tut2::OnBtnHideClicked() {
    TutorialController::Instance().Hide(TutorialController::BattleStep);
    GameManager::Instance().ResumeGame();
}

}  // namespace Qorbel::Lumvark::UI
