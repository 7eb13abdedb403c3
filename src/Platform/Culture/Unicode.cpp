/*
 * Converts between UTF-8 and code points by way of ICU's UTF-16 strings, and asks ICU about case
 * and white space.
 */
#include "Platform/Culture/Unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Platform::Unicode {

using icu::UnicodeString;

std::u32string Decode(std::string_view text) {
    const UnicodeString units = UnicodeString::fromUTF8(text);
    std::u32string letters;
    // Steps by code point, not by unit: an emoji held as two units advances `i` by 2 and adds a
    // single letter.
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        letters += static_cast<char32_t>(units.char32At(i));
    return letters;
}

std::string Encode(std::u32string_view letters) {
    UnicodeString units;
    for (const char32_t letter : letters) units.append(static_cast<UChar32>(letter));
    std::string text;
    return units.toUTF8String(text);
}

int Utf16Length(std::string_view text) { return UnicodeString::fromUTF8(text).length(); }

std::string ToLower(std::string_view text) {
    std::string lower;
    // The root locale keeps the result the same on a device set to Turkish, where "I" would
    // otherwise become a dotless letter.
    return UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(lower);
}

bool IsUpper(char32_t letter) { return u_isupper(static_cast<UChar32>(letter)); }
bool IsWhiteSpace(char32_t letter) { return u_isUWhiteSpace(static_cast<UChar32>(letter)); }

}  // namespace Platform::Unicode
