/*
 * Splits UTF-8 text into letters and gives each the colour and boldness in force at that point.
 * The parser tries a tag wherever a `<` stands and otherwise decodes one character. `Markup`
 * carries the open tags from letter to letter.
 */
#include "Platform/Render/RichText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "Platform/Assets/Codec.h"

namespace Platform {
namespace {

constexpr char32_t Replacement = 0xFFFD;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"black", "#000000"}, {"blue", "#3d8bff"},  {"cyan", "#4de8f4"},    {"gray", "#808080"},   {"green", "#1f9d4d"},
    {"grey", "#808080"},  {"lime", "#7dea4f"},  {"magenta", "#ff4fd8"}, {"orange", "#ff8a2b"}, {"purple", "#a45cf0"},
    {"red", "#ff3b47"},   {"white", "#ffffff"}, {"yellow", "#ffd23f"},
};

std::optional<Color> ReadColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& [name, hex] : NamedColors)
        if (name == value) return ParseHexColor(hex);
    return ParseHexColor(value);
}

/// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte tell the length. For C3 A9 that is 2: the lead leaves
    // 3, the next byte 29 in hex, and 3 << 6 | 0x29 is E9, an e with an acute accent.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not removed, so it is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

/// The tags that are open at some point of a text.
class Markup {
public:
    /// Whether the text between angle brackets was a tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Bold is not counted: one closing tag ends it, however many were opened.
            bold = tag == "b";
        } else if (tag == "/color") {
            if (depth > 0) --depth;
        } else if (const auto color = tag.starts_with("color=") ? ReadColor(tag.substr(6)) : std::nullopt) {
            // Slot 0 stays empty for text outside colour tags. That leaves seven levels; a deeper
            // tag replaces the innermost colour.
            depth = std::min(depth + 1, colors.size() - 1);
            colors[depth] = color;
        } else {
            return false;
        }
        return true;
    }

    Letter Style(char32_t code) const { return {code, colors[depth], bold}; }

private:
    std::array<std::optional<Color>, 8> colors;
    size_t depth = 0;
    bool bold = false;
};

}  // namespace

void ParseRichText(std::string_view text, std::vector<Letter>& letters) {
    letters.clear();
    Markup markup;
    while (!text.empty()) {
        if (const size_t close = text.front() == '<' ? text.find('>') : text.npos; close != text.npos) {
            const std::string_view tag = text.substr(1, close - 1);
            if (tag == "br") letters.push_back(markup.Style('\n'));
            if (tag == "br" || markup.Apply(tag)) {
                text.remove_prefix(close + 1);
                continue;
            }
        }
        // After an unknown tag only its `<` is taken as a letter, so in `<<b>` the second bracket
        // still opens a tag. Carriage returns are dropped, which leaves one line break of a CR LF
        // pair.
        if (const char32_t code = TakeCharacter(text); code != '\r') letters.push_back(markup.Style(code));
    }
}

}  // namespace Platform
