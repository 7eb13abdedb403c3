#pragma once

#include "common/Prelude.h"

namespace Games::Scripts::Utils {

/// Sets the frame rate, keeps the screen awake and, when asked, shows how long frames take.
class FPS_Counter : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void Update() override;

    bool isUseFRR = true;
    bool isShowFPS = false;
    bool isRequestDontSleep = true;
    int frameRateTarget = 60;

private:
    /// The smoothed length of a frame.
    float deltaTime = 0;
};

}  // namespace Games::Scripts::Utils
