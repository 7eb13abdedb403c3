#pragma once

#include "Scripts/UI/Settings/PopupSettings.h"

namespace Qorbel::Lumvark::UI {

/// The settings during a battle: closing it resumes play.
class PopupPause final : public PopupSettings {
public:
    void OnKeyBack() override;
};

}  // namespace Qorbel::Lumvark::UI
