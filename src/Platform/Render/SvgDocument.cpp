/*
 * Scans an SVG's tags once, without building a tree, and records the text ranges of the body, the
 * gradients and the top-level groups. The constructor reads the root's attributes, then walks the
 * other tags with a stack that checks their nesting. Extract later pastes the recorded ranges
 * under a new root element. Malformed input throws std::runtime_error.
 */
#include "Platform/Render/SvgDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

namespace Platform {
namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr std::array<std::string_view, 7> Undrawable{"text", "use", "filter", "clipPath", "mask", "style", "image"};

// `begin` and `end` are offsets into the scanned text, `end` being just past the '>'. A
// self-closing tag both opens and closes.
struct Tag {
    size_t begin = 0, end = 0;
    std::string_view name, attributes;
    bool opens = false, closes = false;
};

/// The first element tag at or after `from`, skipping comments and declarations.
std::optional<Tag> NextTag(std::string_view text, size_t from) {
    for (size_t begin = text.find('<', from); begin != text.npos; begin = text.find('<', from)) {
        // A comment may hold a '>' of its own, so it ends only at its full terminator.
        const size_t last = text.find(text.substr(begin).starts_with("<!--") ? "-->" : ">", begin);
        if (last == text.npos) throw std::runtime_error("a tag is cut off");
        from = last + 1;
        std::string_view inside = text.substr(begin + 1, last - begin - 1);
        if (inside.starts_with('!') || inside.starts_with('?')) continue;

        const bool isEndTag = inside.starts_with('/'), isEmpty = inside.ends_with('/');
        if (isEndTag) inside.remove_prefix(1);
        // In "</>" the one slash counts as both prefix and suffix, so nothing may be left here,
        // and shortening an empty view is undefined.
        if (isEmpty && !inside.empty()) inside.remove_suffix(1);
        const size_t nameEnd = std::min(inside.find_first_of(Blanks), inside.size());
        return Tag{begin, from, inside.substr(0, nameEnd), inside.substr(nameEnd), !isEndTag, isEndTag || isEmpty};
    }
    return std::nullopt;
}

// Goes from quote to quote: the name is the first word before the opening quote, and the value
// runs to the next quote of the same kind, so it may contain the other kind.
void ForEachAttribute(std::string_view text, auto visit) {
    for (size_t open = text.find_first_of("\"'"); open != text.npos; open = text.find_first_of("\"'")) {
        const size_t close = text.find(text[open], open + 1), name = text.find_first_not_of(Blanks);
        if (close == text.npos) throw std::runtime_error("an attribute has no closing quote");
        visit(text.substr(name, text.find_first_of("= \t\r\n", name) - name), text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
}

template <size_t Count>
std::array<float, Count> Numbers(std::string_view name, std::string_view value) {
    std::string spaced(value);
    // Lets "10,20" and "10 20" read alike.
    std::ranges::replace(spaced, ',', ' ');
    std::istringstream stream(spaced);
    std::array<float, Count> numbers{};
    for (float& number : numbers) stream >> number;
    // A failed read leaves the stream failed, so one check covers all the numbers. What follows
    // the last one wanted is not looked at.
    if (!stream) throw std::runtime_error(fmt::format("{} needs {} number(s), not \"{}\"", name, Count, value));
    return numbers;
}

}  // namespace

SvgDocument::SvgDocument(std::string source) : text(std::move(source)) {
    const std::optional<Tag> root = NextTag(text, 0);
    if (!root || root->name != "svg" || !root->opens) throw std::runtime_error("the root element is not <svg>");
    ReadRoot(root->attributes);
    if (root->closes) return;

    // Holds the elements still open, outermost first. Popping the root ends the loop, so text
    // after its end tag is not scanned.
    std::vector<Tag> open{*root};
    for (size_t at = root->end; !open.empty();) {
        const std::optional<Tag> tag = NextTag(text, at);
        if (!tag) throw std::runtime_error(fmt::format("<{}> is never closed", open.back().name));
        if (std::ranges::count(Undrawable, tag->name))
            throw std::runtime_error(fmt::format("<{}> cannot be drawn", tag->name));
        at = tag->end;
        if (tag->opens) open.push_back(*tag);
        if (!tag->closes) continue;

        // A self-closing tag was pushed just above, so it pops itself; an end tag pops the
        // innermost open element, whose name must match.
        const Tag start = open.back();
        open.pop_back();
        if (start.name != tag->name) throw std::runtime_error(fmt::format("</{}> closes <{}>", tag->name, start.name));
        if (open.empty()) body = {start.end, tag->begin};
        // Gradients are kept from any depth, because a group extracted alone may refer to one
        // defined outside it.
        if (start.name.ends_with("Gradient")) gradients.push_back({start.begin, tag->end});
        // After the pop, a size of 1 means that only the root is open, so this group is a
        // top-level one.
        if (start.name != "g" || open.size() != 1) continue;
        ForEachAttribute(start.attributes, [&](std::string_view name, std::string_view value) {
            if (name != "id") return;
            // Both lists grow together, since Extract pairs them by index. A group without an id
            // enters neither.
            groupIds.emplace_back(value);
            groups.push_back({start.begin, tag->end});
        });
    }
}

void SvgDocument::ReadRoot(std::string_view attributes) {
    std::optional<Vec2> givenPivot;
    ForEachAttribute(attributes, [&](std::string_view name, std::string_view value) {
        if (name == "width") {
            size.x = Numbers<1>(name, value)[0];
        } else if (name == "height") {
            size.y = Numbers<1>(name, value)[0];
        } else if (name == "data-pivot") {
            const auto [x, y] = Numbers<2>(name, value);
            givenPivot = Vec2(x, y);
        } else if (name == "data-border") {
            const auto [left, top, right, bottom] = Numbers<4>(name, value);
            border = {left, top, right, bottom};
        } else if (name != "viewBox" && name != "preserveAspectRatio") {
            // Root attributes such as a fill apply to everything below, so Extract repeats them.
            // The two left out here are ones it writes itself.
            inheritedAttributes += fmt::format(" {}=\"{}\"", name, value);
        }
    });
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("<svg> needs a width and a height");
    pivot = givenPivot.value_or(size / 2.f);
}

bool SvgDocument::HasGroup(std::string_view id) const { return std::ranges::find(groupIds, id) != groupIds.end(); }

std::string SvgDocument::Extract(std::string_view group, int width, int height) const {
    // The viewBox keeps the document's own size, so the pasted coordinates still hold. A 100 by 50
    // canvas asked for at 200 by 200 is stretched twofold across and fourfold down.
    std::string svg = fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none"{}>)",
                                  width, height, size.x, size.y, inheritedAttributes);
    if (group.empty()) {
        svg += View(body);
    } else {
        for (const Span gradient : gradients) svg += View(gradient);
        for (size_t i = 0; i < groups.size(); ++i)
            if (groupIds[i] == group) svg += View(groups[i]);
    }
    return svg + "</svg>";
}

}  // namespace Platform
