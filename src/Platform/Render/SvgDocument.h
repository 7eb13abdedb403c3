#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"

namespace Platform {

/// The widths of a nine-sliced picture's fixed edges, in SVG px.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

/// The text of an SVG file and what its tags tell without drawing it. Immutable, so any thread may read it.
class SvgDocument {
public:
    /// Throws when the text is not well nested, lacks a size, or uses an element that cannot be drawn.
    explicit SvgDocument(std::string text);

    Vec2 Size() const { return size; }
    /// In SVG px from the top left corner.
    Vec2 Pivot() const { return pivot; }
    const Border& GetBorder() const { return border; }
    /// The ids of the top-level groups, in drawing order.
    const std::vector<std::string>& Groups() const { return groupIds; }
    bool HasGroup(std::string_view id) const;

    /// A complete SVG of one group (of everything when `group` is empty), stretched to that many pixels.
    std::string Extract(std::string_view group, int width, int height) const;

private:
    struct Span {
        size_t begin = 0, end = 0;
    };

    void ReadRoot(std::string_view attributes);
    std::string_view View(Span span) const { return std::string_view(text).substr(span.begin, span.end - span.begin); }

    std::string text;
    Vec2 size{}, pivot{};
    Border border;
    std::string inheritedAttributes;
    Span body;
    std::vector<std::string> groupIds;
    std::vector<Span> groups, gradients;
};

}  // namespace Platform
