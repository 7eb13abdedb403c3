#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Platform/Render/Font.h"
#include "Platform/Render/RichText.h"
#include "Platform/Render/TextStyle.h"

namespace Platform {

/// Breaks a rich text into lines and places its letters in a box. Reused from text to text, it stops allocating.
class TextLayout {
public:
    /// How much a bold letter is thickened on each side, in ems.
    static constexpr float BoldGrowth = 0.015f;

    struct Placed {
        Letter letter;
        /// On the baseline, in the box's coordinates.
        Vec2 pen{};
    };

    void Set(std::string_view text, const TextStyle& style, const Rect& box, Font& font);

    /// Without blanks and line breaks.
    std::span<const Placed> Letters() const { return placed; }
    /// After shrinking to fit.
    float FontSize() const { return fontSize; }

private:
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;
    };

    void Measure(Font& font);
    /// Returns whether every word stayed whole. The width is in ems.
    bool BreakLines(float width);
    bool Fits(const TextStyle& style, Vec2 room);
    void Place(const TextStyle& style, const Rect& box, float capHeight);

    std::vector<Letter> letters;
    /// In ems: where each letter would start on one endless line, and where the last would end.
    std::vector<float> offsets;
    std::vector<Line> lines;
    std::vector<Placed> placed;
    float fontSize = 0;
};

}  // namespace Platform
