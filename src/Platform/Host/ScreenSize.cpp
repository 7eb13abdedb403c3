/*
 * Reads a screen size from text, and centres a shape in a given room.
 */
#include "Platform/Host/ScreenSize.h"

#include "Platform/Core/ParseNumber.h"

namespace Platform {
namespace {

std::optional<int> ParseSide(std::string_view text) {
    const auto side = ParseNumber<int>(text);
    // An empty optional compares less than any number, so unreadable text fails the first test.
    return side >= 16 && side <= 8192 ? side : std::nullopt;
}

}  // namespace

std::optional<Vec2Int> ParseScreenSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Vec2Int(*width, *height);
}

Rect FitInside(Vec2 shape, Vec2 room) {
    // A shape of 4 by 3 in 1000 by 600 is scaled by 200 to 800 by 600, at (100, 0).
    const Vec2 size = glm::max(glm::round(shape * std::min(room.x / shape.x, room.y / shape.y)), 1.f);
    return {glm::floor((room - size) / 2.f), size};
}

}  // namespace Platform
