#pragma once

#include "Plugins/YwSystem/YwSceneManager.h"
#include "Scripts/Game/GameManager.h"

namespace Qorbel::Lumvark::UI {

/// Closes the front popup, then clears the level away and opens the home screen.
inline void ReturnHome() {
    YwSceneManager::Instance()->Close(false, [] {
        Global::GameManager::Instance().CleanGame().Forget();
        YwSceneManager::Instance()->Screen("ScreenHome");
    });
}

}  // namespace Qorbel::Lumvark::UI
