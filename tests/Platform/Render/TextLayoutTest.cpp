/*
 * Lays out text in a font so plain that positions can be worked out by hand. Set runs the layout
 * and turns the placed letters into one string, with a bar wherever the pen drops to a lower line.
 * Blanks and understood tags place no letter, so they are absent from it.
 */
#include "Platform/Render/TextLayout.h"

#include "Support/RuntimeTest.h"

using namespace Platform;

namespace {

/// Every letter is one em wide.
struct SquareFont : Font {
    float CapHeight() override { return 0.6f; }
    float Advance(char32_t) override { return 1; }
    float Kerning(char32_t left, char32_t right) override { return left == 'A' && right == 'V' ? -0.25f : 0; }
    GlyphPicture Glyph(char32_t) override { return {}; }
};

struct TextLayoutTest : testing::Test {
    /// The letters, with a bar between lines.
    std::u32string Set(std::string_view text, Vec2 box) {
        layout.Set(text, style, {{0, 0}, box}, font);
        std::u32string lines;
        for (const TextLayout::Placed& placed : layout.Letters()) {
            if (!lines.empty() && placed.pen.y < (&placed - 1)->pen.y) lines += U'|';
            lines += placed.letter.code;
        }
        return lines;
    }

    SquareFont font;
    TextStyle style{.fontSize = 10, .lineSpacing = 1};
    TextLayout layout;
};

TEST_F(TextLayoutTest, BreaksLinesAtBlanksTagsAndInsideOverlongWords) {
    // At size 10 a width of 50 holds five letters. Unknown tags stay as text, a broken UTF-8 byte
    // becomes U+FFFD without swallowing its neighbour, and a closing tag without an opening one
    // vanishes.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"ab cd ef", U"abcd|ef"},
        {"a<br>b\nc", U"a|b|c"},
        {"a bcdefgh", U"a|bcdef|gh"},
        {"<i>1<2", U"<i>1<|2"},
        {"é×😀", U"é×😀"},
        {"a\xc3z\x80", U"a\uFFFDz\uFFFD"},
        {"<b>ab</b></color>", U"ab"},
        {"", U""},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Set(text, {50, 100}), lines) << text;
    style.wrap = false;
    EXPECT_EQ(Set("ab cd ef", {50, 100}), U"abcdef");
}

TEST_F(TextLayoutTest, ColourTagsNest) {
    // Closing a tag must return to the colour around it, so d is green again and e has none.
    Set("a<color=#00ff00>b<color=\"white\"><b>c</b></color>d</color>e", {500, 10});
    std::vector<std::optional<Color>> colors;
    for (const auto& placed : layout.Letters()) colors.push_back(placed.letter.color);
    EXPECT_EQ(colors, (decltype(colors){std::nullopt, Colors::Green, Colors::White, Colors::Green, std::nullopt}));
    EXPECT_TRUE(layout.Letters()[2].letter.bold);
    EXPECT_FALSE(layout.Letters()[3].letter.bold);
}

TEST_F(TextLayoutTest, AlignsKernedLinesWithoutTheirTrailingBlanks) {
    Set("AV  ", {100, 50});
    EXPECT_THAT(layout.Letters()[0].pen, IsNearPoint(41.25f, 22));
    style.align = TextAlign::Right;
    style.verticalAlign = TextVerticalAlign::Top;
    Set("AV  ", {100, 50});
    EXPECT_THAT(layout.Letters()[1].pen, IsNearPoint(90, 42));
}

TEST_F(TextLayoutTest, ShrinksRatherThanCutAWordButNotBelowTheMinimum) {
    style.shrinkToFit = true;
    EXPECT_EQ(Set("abcdefghij k", {50, 100}), U"abcdefghij|k");
    // Ten letters fit into 50 at size 5 at most, and the size found may fall short of that by up
    // to 0.1.
    EXPECT_NEAR(layout.FontSize(), 4.95f, 0.05f);
    style.minFontSize = 8;
    Set("abcdefghij k", {50, 100});
    EXPECT_EQ(layout.FontSize(), 8);
}

}  // namespace
