#include "Scripts/UI/Boot/SceneManager.h"

#include "Platform/Assets/ContentFolder.h"
#include "Scripts/Game/GameManager.h"

using Qorbel::Lumvark::Global::GameManager;

void SceneManager::OnFirstSceneLoad() {
    Runtime::Current().display.targetFrameRate = 60;
    StartRoutine(OpenFirstScreen());
}

Routine SceneManager::OpenFirstScreen() {
    // The save is read as this scene finishes loading, which is before the first check.
    co_await WaitUntil([] { return GameManager::Instance().HasSheetGameData(); });
    YwSceneManager::OnFirstSceneLoad();
    while (IsBusy()) co_await NextFrame();
    if (TopScreen().empty())
        Runtime::Current().Fail(BadContentExitCode, "The first screen, \"" + m_FirstSceneName + "\", cannot be opened");
}
