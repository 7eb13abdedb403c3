#pragma once

#include <vector>

#include "Platform/UI/RectTransform.h"
#include "Scripts/Global/Tutorial/TutorialController.h"

namespace Qorbel::Lumvark::UI {

/// Frames the first perk choice with two plates, and points at its cards.
class Tut1 final : public Global::ITut {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override { StartRoutine(Show()); }

    int Step() const override { return Global::TutorialController::PerkStep; }
    Routine Show() override;
    Routine Hide() override;

private:
    void SlideTo(float topY, float bottomY) const;
    void HidePointers() const;

    Ref<RectTransform> imgTop, imgBot, zomTalk;
    std::vector<Ref<RectTransform>> imgArrows;
};

}  // namespace Qorbel::Lumvark::UI
