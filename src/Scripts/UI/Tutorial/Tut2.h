#pragma once

#include "Platform/UI/Canvas.h"
#include "Platform/UI/Controls.h"
#include "Scripts/Global/Tutorial/TutorialController.h"

namespace Qorbel::Lumvark::UI {

/// Explains the paused battle until the player closes it.
class Tut2 final : public Global::ITut {
public:
    void Declare(Fields& fields) override;
    /// The battle stays paused until the button is pressed.
    void OnValidate() override { CheckTakesPresses(*btnHide, GetObject(), "btnHide"); }
    void Awake() override { btnHide->onClick.Connect(this, &Tut2::OnBtnHideClicked); }

    int Step() const override { return Global::TutorialController::BattleStep; }
    Routine Show() override;
    Routine Hide() override;
    void OnBtnHideClicked();

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> btnHide;
};

}  // namespace Qorbel::Lumvark::UI
