/*
 * Applies the display settings once at Start, then draws a smoothed frame time every frame if
 * asked to.
 */
#include "Scripts/Utils/Behaviours/FPS_Counter.h"

#include <fmt/format.h>

#include "Platform/Render/DebugDraw.h"

namespace Games::Scripts::Utils {

void FPS_Counter::Declare(Fields& fields) {
    fields.Add("isUseFRR", isUseFRR);
    fields.Add("isShowFPS", isShowFPS);
    fields.Add("isRequestDontSleep", isRequestDontSleep);
    fields.Add("frameRateTarget", frameRateTarget);
}

void FPS_Counter::Start() {
    Display& display = Runtime::Current().display;
    // With a flag off, the display keeps the value it already has.
    if (isUseFRR) display.targetFrameRate = frameRateTarget;
    if (isRequestDontSleep) display.neverSleep = true;
}

void FPS_Counter::Update() {
    if (!isShowFPS) return;
    // Each frame closes a tenth of the gap. From 0, steady 16 ms frames give 1.6, then 3.04, so
    // the first readings show too high a rate.
    deltaTime += (Time::UnscaledDelta() - deltaTime) * 0.1f;

    const Vec2Int screen = Runtime::Current().display.size;
    // Whole-number division rounds down: a screen 1080 high gives a box of 21 and a font of 32.
    const Rect box{{0, 0}, {screen.x, screen.y * 2 / 100}};
    const int fontSize = screen.y * 3 / 100;
    DebugDraw::Label(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime), box,
                     static_cast<float>(fontSize), Colors::Green);
}

}  // namespace Games::Scripts::Utils
