#pragma once

#include <string>

#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Plugins/YwSystem/YwController.h"

/// The first thing the player sees. Its bar advances at a fixed pace while the sheets and the level icons load, and
/// then follows the loading of the main scene; it removes itself when the first screen is there.
class SceneLoading final : public YwController {
public:
    void Declare(Fields& fields) override;
    void OnValidate() override;
    void Start() override;

    /// Never shows a full bar.
    void SetProgressJoinScene(float progress);
    /// Loads the sheets and the level icons, which then stay loaded.
    static Task<> PreloadLevels();

private:
    Routine GotoMainScene();
    Routine IELoadScene();

    Ref<Text> txtLoadStatus;
    Ref<Image> imProgress;
    std::string mainScene;
    /// The seconds that a whole bar would take at the fixed pace.
    float fakeLoadTime1 = 2;
    /// Where the fixed pace ends.
    float percentFakeLoad = 0.7f;
    RoutineHandle sceneLoad;
};
