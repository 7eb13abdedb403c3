/*
 * Sets both toggles from the current volumes whenever the popup opens, and turns a tap on either
 * into an event that carries a volume of 1 or 0.
 */
#include "Scripts/UI/Settings/PopupSettings.h"

#include "Scripts/UI/ReturnHome.h"
#include "Scripts/UI/Tap.h"

namespace Qorbel::Lumvark::UI {

using namespace Global;

void PopupSettings::Declare(Fields& fields) {
    YwController::Declare(fields);
    fields.Require("togSounds", togSounds);
    fields.Require("togMusic", togMusic);
    fields.Require("btnClose", btnClose);
    fields.Add("btnHome", btnHome);
}

void PopupSettings::Awake() {
    YwController::Awake();
    togSounds->onClick.Connect(this, &PopupSettings::OnToggleSoundClicked);
    togMusic->onClick.Connect(this, &PopupSettings::OnToggleMusicClicked);
    // OnKeyBack is virtual, so in a PopupPause the close button runs the override and resumes the
    // game as well.
    btnClose->onClick.Connect(this, &PopupSettings::OnKeyBack);
    // The home button is an optional field, so a layout may leave it out.
    if (btnHome) btnHome->onClick.Connect(this, &PopupSettings::OnBtnHomeClicked);
}

void PopupSettings::OnEnable() {
    YwController::OnEnable();
    // Any volume above 0 counts as on: 0.3 shows as on, and switching off and on again posts 1.
    togSounds->SetIsOn(AudioManager::Instance().SfxVolume() > 0);
    togMusic->SetIsOn(AudioManager::Instance().MusicVolume() > 0);
}

void PopupSettings::OnKeyBack() {
    PlayTap();
    YwController::OnKeyBack();
}

void PopupSettings::OnToggleSoundClicked() {
    PlayTap();
    EventDispatcher::Instance().Post(GameEvents::OnSFXVolumeChanged{togSounds->IsOn() ? 1.f : 0.f});
}

void PopupSettings::OnToggleMusicClicked() {
    PlayTap();
    EventDispatcher::Instance().Post(GameEvents::OnMusicVolumeChanged{togMusic->IsOn() ? 1.f : 0.f});
}

void PopupSettings::OnBtnHomeClicked() {
    PlayTap();
    ReturnHome();
}

}  // namespace Qorbel::Lumvark::UI
