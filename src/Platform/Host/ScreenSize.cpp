#include "Platform/Host/ScreenSize.h"

#include <charconv>

namespace Platform {
namespace {

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, side).ptr != end || side < 16 || side > 8192) return std::nullopt;
    return side;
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
    const Vec2 size = glm::max(glm::round(shape * std::min(room.x / shape.x, room.y / shape.y)), 1.0f);
    return {glm::floor((room - size) / 2.0f), size};
}

}  // namespace Platform
