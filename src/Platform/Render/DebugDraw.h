#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Runtime.h"

namespace Platform {

class DrawList;

/// The development overlay: lines in the world, seen through the main camera, and plain labels on the screen.
class DebugDraw {
public:
    struct Segment {
        Vec3 from{0}, to{0};
        Color color;
        /// The game time after which it goes.
        double until = 0;
    };

    struct ScreenLabel {
        std::string text;
        Rect box;
        float fontSize = 0;
        Color color;
    };

    DebugDraw();
    static DebugDraw& Get() { return Runtime::Current().Service<DebugDraw>(); }

    /// Shown in this frame and for `duration` seconds after it, while `showGizmos` is on. Also for `OnDrawGizmos`.
    static void Line(Vec3 from, Vec3 to, Color color, float duration = 0);
    /// A circle in the plane of the screen, which is how a wire sphere looks.
    static void Circle(Vec3 center, float radius, Color color, float duration = 0);
    /// Shown in this frame, over everything, even without `showGizmos`. The box is in pixels from the top left corner.
    static void Label(std::string text, const Rect& box, float fontSize, Color color);

    const std::vector<Segment>& Segments() const { return segments; }
    const std::vector<ScreenLabel>& Labels() const { return labels; }

    /// Adds the lines and every active component's gizmos, in world space.
    void DrawLines(DrawList& list);
    /// In screen space.
    void DrawLabels(DrawList& list) const;

    bool showGizmos = false;

private:
    std::vector<Segment> segments;
    std::vector<ScreenLabel> labels;
};

}  // namespace Platform
