#pragma once

#include "Platform/UI/Controls.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::UI {

/// A toggle whose background, the graphic that its checkmark stands on, shows only while it is off.
class CustomToggle final : public Toggle {
public:
    void Awake() override;

private:
    void SetBackgroundAlpha(bool on);

    Ref<Graphic> background;
};

}  // namespace Qorbel::Lumvark::UI
