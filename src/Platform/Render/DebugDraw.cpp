/*
 * Stores lines and labels as the game asks for them and turns them into shapes when a frame is
 * drawn. The step added in the constructor drops expired lines and all labels at the input phase,
 * so what is added after it lasts at least through that frame's drawing.
 */
#include "Platform/Render/DebugDraw.h"

#include "Platform/Core/Log.h"
#include "Platform/Render/DrawList.h"
#include "Platform/Scene/World.h"

namespace Platform {
namespace {

constexpr float LinePixels = 2;
constexpr float CircleStep = 7.5f;

}  // namespace

DebugDraw::DebugDraw() {
    Runtime::Current().AddStep(Phase::Input, [this] {
        // `<=` also drops a line of zero duration when game time has stood still since it was
        // added.
        std::erase_if(segments, [](const Segment& segment) { return segment.until <= Time::Now(); });
        labels.clear();
    });
}

void DebugDraw::Line(Vec3 from, Vec3 to, Color color, float duration) {
    if (Get().showGizmos) Get().segments.push_back({from, to, color, Time::Now() + duration});
}

void DebugDraw::Circle(Vec3 center, float radius, Color color, float duration) {
    for (float angle = 0; angle < 360; angle += CircleStep)
        Line(PointOnCircle(center, radius, angle), PointOnCircle(center, radius, angle + CircleStep), color, duration);
}

void DebugDraw::Label(std::string text, const Rect& box, float fontSize, Color color) {
    Get().labels.push_back({std::move(text), box, fontSize, color});
}

void DebugDraw::DrawLines(DrawList& list) {
    if (!showGizmos) return;
    // Gizmos add to the same list through `Line`. Cutting it back to this length afterwards
    // removes their lines, whatever their duration, so drawing a frame twice does not pile them
    // up.
    const size_t timed = segments.size();
    for (const Ref<Component>& component : FindAll<Component>()) Guarded([&] { component->OnDrawGizmos(); });
    const float width = LinePixels * list.PixelSize();
    for (const Segment& segment : segments)
        list.AddRibbon({{{segment.from, width}, {segment.to, width}}}, false, {segment.color});
    segments.resize(timed);
}

void DebugDraw::DrawLabels(DrawList& list) const {
    const auto screenHeight = static_cast<float>(Runtime::Current().display.size.y);
    for (const auto& [text, box, fontSize, color] : labels) {
        const TextStyle style{fontSize, TextAlign::Left, TextVerticalAlign::Top};
        // Flips y: on a screen 1080 high, a box from 10 to 40 below the top has its lower edge at
        // 1040.
        list.AddText(text, style, {}, {{box.min.x, screenHeight - box.Max().y}, box.size}, {color});
    }
}

}  // namespace Platform
