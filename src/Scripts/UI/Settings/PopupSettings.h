#pragma once

#include "Platform/UI/Controls.h"
#include "Plugins/YwSystem/YwController.h"

namespace Qorbel::Lumvark::UI {

/// The switches for sound and music, with a way out and, where the scene has one, a way home.
class PopupSettings : public YwController {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnKeyBack() override;

    void OnToggleSoundClicked();
    void OnToggleMusicClicked();
    /// Abandons the running level, if there is one, without a reward.
    void OnBtnHomeClicked();

private:
    Ref<Toggle> togSounds, togMusic;
    Ref<Button> btnClose, btnHome;
};

}  // namespace Qorbel::Lumvark::UI
