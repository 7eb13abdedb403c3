/*
 * Closes as the settings popup does and then resumes the paused game.
 */
#include "Scripts/UI/Settings/PopupPause.h"

#include "Scripts/Game/GameManager.h"

namespace Qorbel::Lumvark::UI {

void PopupPause::OnKeyBack() {
    PopupSettings::OnKeyBack();
    Global::GameManager::Instance().ResumeGame();
}

}  // namespace Qorbel::Lumvark::UI
