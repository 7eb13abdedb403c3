#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"

namespace Platform {

/// One character of a rich text, with the look its tags give it.
struct Letter {
    char32_t code = 0;
    /// None outside `<color>` tags.
    std::optional<Color> color;
    bool bold = false;
};

/// Replaces `letters` by those of the UTF-8 text. `<br>` becomes '\n'; what is not a known tag stays as written.
void ParseRichText(std::string_view text, std::vector<Letter>& letters);

}  // namespace Platform
