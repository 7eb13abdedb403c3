#pragma once

#include <string>
#include <string_view>

/// Questions about the letters of a UTF-8 text. A malformed sequence counts as one replacement character.
namespace Platform::Unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view letters);
/// The length in 16-bit units: 1 for nearly every letter, 2 for most emoji.
int Utf16Length(std::string_view text);

/// The same in every culture.
std::string ToLower(std::string_view text);
bool IsUpper(char32_t letter);
bool IsWhiteSpace(char32_t letter);

}  // namespace Platform::Unicode
