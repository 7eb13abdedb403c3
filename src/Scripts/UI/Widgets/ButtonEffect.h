#pragma once

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Pointer.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global {

/// Makes a control swell and settle again when it is pressed.
class ButtonEffect final : public Component, public IPointerDownHandler {
public:
    void Declare(Fields& fields) override;
    /// Derives both scales from the one that the template gives the object.
    void OnValidate() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    float scaleValue = 0.1f;
    float scaleTime = 0.2f;
    float easingTime = 0.05f;
    Ease ease = Ease::Linear;
    float baseScale = 1;
    float maxScale = 1.1f;
    Sequence _btnSequence;
};

}  // namespace Qorbel::Lumvark::Global
