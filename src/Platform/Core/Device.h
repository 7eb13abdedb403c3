#pragma once

#include <vector>

#include "Platform/Core/Math.h"

// What the host and the game tell each other. Pixels count from the bottom left corner of the screen.

namespace Platform {

struct Display {
    Vec2Int size{1080, 1920};
    /// The margins that notches and system bars cover, in pixels.
    struct Insets {
        float left = 0, top = 0, right = 0, bottom = 0;
    } insets;
    int targetFrameRate = 60;
    bool neverSleep = false;

    Rect SafeArea() const {
        return {{insets.left, insets.bottom},
                Vec2(size) - Vec2{insets.left + insets.right, insets.top + insets.bottom}};
    }
};

struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    Vec2 position{0};
};

/// What the player did since the last frame. Filled before a step and cleared by it.
struct Input {
    std::vector<PointerEvent> pointer;
    bool backPressed = false;
};

}  // namespace Platform
