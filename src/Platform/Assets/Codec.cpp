/*
 * Turns JSON lists into vectors, colours and rectangles, and hex text into colours. Where a
 * trailing part may be left out it gets a default: z becomes 0 and alpha 1.
 */
#include "Platform/Assets/Codec.h"

#include <charconv>

namespace Platform {

Vec2 Codec<Vec2>::Read(const JsonNode& node) {
    const auto n = node.AsFloats(2, 2);
    return {n[0], n[1]};
}

Vec2Int Codec<Vec2Int>::Read(const JsonNode& node) {
    const auto items = node.Items();
    if (items.size() != 2) node.Fail("expected a list of 2 whole numbers");
    return {items[0].AsInt(), items[1].AsInt()};
}

Vec3 Codec<Vec3>::Read(const JsonNode& node) {
    const auto n = node.AsFloats(2, 3);
    return {n[0], n[1], n.size() > 2 ? n[2] : 0};
}

Color Codec<Color>::Read(const JsonNode& node) {
    if (node.IsText()) {
        if (const auto color = ParseHexColor(node.AsText())) return *color;
        node.Fail("expected a colour such as \"#ff8800\"");
    }
    const auto n = node.AsFloats(3, 4);
    return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1};
}

Rect Codec<Rect>::Read(const JsonNode& node) {
    const auto n = node.AsFloats(4, 4);
    return {{n[0], n[1]}, {n[2], n[3]}};
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = text.size() <= 4 ? 1 : 2;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so in "#1g0000" the pair
        // "1g" ends early and the text is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // Dividing by the largest value the digits can hold makes both forms agree: the 8 in
        // "#f80" gives 8/15 and the 88 in "#ff8800" gives 136/255, both about 0.533. Without alpha
        // digits the fourth channel stays 1.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Platform
