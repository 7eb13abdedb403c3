/*
 * Lays text out in ems, so that one measurement serves every font size tried. Set parses the
 * letters, Measure sums their advances, Fits breaks lines for the present `fontSize`, and Place
 * turns the last lines broken into pen positions. Each step reads what the one before left in the
 * members.
 */
#include "Platform/Render/TextLayout.h"

#include <algorithm>
#include <limits>

namespace Platform {
namespace {

constexpr float Endless = std::numeric_limits<float>::infinity();
constexpr int ShrinkSteps = 8;

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box, Font& font) {
    ParseRichText(text, letters);
    Measure(font);
    fontSize = style.fontSize;
    if (!Fits(style, box.size) && style.shrinkToFit) {
        // Halves the range between a size taken as fitting and one known to be too large. From 48
        // with a minimum of 0 the range is 3 to 48, and 25.5 is tried first.
        float fitting = std::clamp(style.minFontSize, style.fontSize / 16, style.fontSize), tooLarge = style.fontSize;
        for (int step = 0; step < ShrinkSteps; ++step) {
            fontSize = (fitting + tooLarge) / 2;
            (Fits(style, box.size) ? fitting : tooLarge) = fontSize;
        }
        fontSize = fitting;
        // The last size tried may not be the one chosen, so the lines are broken again. Text too
        // large even now is still placed.
        Fits(style, box.size);
    }
    Place(style, box, font.CapHeight());
}

void TextLayout::Measure(Font& font) {
    // One entry more than there are letters: advances of 0.5 and 0.6 give 0, 0.5, 1.1, so any
    // stretch's width is a single subtraction.
    offsets.assign(1, 0);
    for (size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        float advance = letter.code == '\n' ? 0 : font.Advance(letter.code) + (letter.bold ? 2 * BoldGrowth : 0);
        if (i + 1 < letters.size() && letter.code > ' ' && letters[i + 1].code > ' ')
            advance += font.Kerning(letter.code, letters[i + 1].code);
        offsets.push_back(offsets.back() + advance);
    }
}

bool TextLayout::BreakLines(float width) {
    lines.clear();
    bool wordsAreWhole = true;
    size_t begin = 0, word = 0;
    const auto endLine = [&](size_t end, size_t next) {
        while (end > begin && letters[end - 1].code == ' ') --end;
        lines.push_back({begin, end, offsets[end] - offsets[begin]});
        begin = word = next;
    };
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == '\n') {
            endLine(i, i + 1);
        } else if (letters[i].code == ' ') {
            // `i > begin` gives each overfull line at least one letter, however narrow the box.
            word = i + 1;
        } else if (i > begin && offsets[i + 1] - offsets[begin] > width) {
            // Cuts before the present word, or within it when it began the line.
            const size_t cut = word > begin ? word : i;
            wordsAreWhole &= word > begin;
            endLine(cut, cut);
        }
    }
    // Runs even for empty text, so `lines` is never empty, which the `size() - 1` and the maximum
    // in Fits rely on.
    endLine(letters.size(), letters.size());
    return wordsAreWhole;
}

bool TextLayout::Fits(const TextStyle& style, Vec2 room) {
    room /= fontSize;
    const bool wordsAreWhole = BreakLines(style.wrap && room.x > 0 ? room.x : Endless);
    const float height = 1 + static_cast<float>(lines.size() - 1) * style.lineSpacing;
    return wordsAreWhole && height <= room.y && std::ranges::max(lines, {}, &Line::width).width <= room.x;
}

void TextLayout::Place(const TextStyle& style, const Rect& box, float capHeight) {
    // Each line is one em high with its capitals in the middle, so that a label looks centred on its button.
    const float step = style.lineSpacing * fontSize;
    const float height = fontSize + static_cast<float>(lines.size() - 1) * step;
    // Turns the enumerators 0, 1, 2 into shares 0, 0.5, 1 of the spare room, so their order
    // matters.
    const float across = static_cast<float>(style.align) / 2, down = static_cast<float>(style.verticalAlign) / 2;
    float baseline = box.min.y + box.size.y - (box.size.y - height) * down - fontSize * (1 + capHeight) / 2;

    placed.clear();
    for (const Line& line : lines) {
        const float left = box.min.x + (box.size.x - line.width * fontSize) * across;
        for (size_t i = line.begin; i < line.end; ++i) {
            if (letters[i].code <= ' ') continue;
            placed.push_back({letters[i], {left + (offsets[i] - offsets[line.begin]) * fontSize, baseline}});
        }
        baseline -= step;
    }
}

}  // namespace Platform
