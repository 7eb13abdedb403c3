#pragma once

#include "Plugins/YwSystem/YwSceneManager.h"

/// The game's screen manager. It holds the first screen back until there is data to show on it.
class SceneManager final : public YwSceneManager {
protected:
    void OnFirstSceneLoad() override;

private:
    Routine OpenFirstScreen();
};
