
/*
 * Checks names and passwords and returns the text for the first rule broken, so the order of the
 * tests decides what the player reads. Lengths count UTF-16 units, while the letter tests look at
 * whole code points. `CheckAvailableUserName` accepts Vietnamese letters and also searches a list
 * of banned words; `ValidateUserName` keeps to plain characters.
 */
#include "Platform/Assets/JsonFile.h"
#include "Platform/Culture/Unicode.h"
#include "Scripts/Utils/Text/StringUtils.h"

namespace Games::Scripts::Utils::Extension::StringUtils {
namespace {

// Letters are listed as single code points, so a base letter followed by a combining mark fails on
// the mark.
constexpr std::u32string_view VietnameseLetters =
    U"àÀảẢãÃáÁạẠăĂằẰẳẲẵẴắẮặẶâÂầẦẩẨẫẪấẤậẬđĐèÈẻẺẽẼéÉẹẸêÊềỀểỂễỄếẾệỆìÌỉỈĩĨíÍịỊ"
    U"òÒỏỎõÕóÓọỌôÔồỒổỔỗỖốỐộỘơƠờỜởỞỡỠớỚợỢùÙủỦũŨúÚụỤưƯừỪửỬữỮứỨựỰỳỲỷỶỹỸýÝỵỴ";

bool IsPlain(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

bool IsNameLetter(char32_t c) {
    return IsPlain(c) || c == '_' || VietnameseLetters.find(c) != std::u32string_view::npos;
}

/// The lower-case words that no name may contain.
struct BannedWords {
    bool OccurIn(std::string_view name) const {
        const std::string lower = Unicode::ToLower(name);
        // A word is also found inside a longer one. Just the name is lowered, so an entry with a
        // capital would never match, and an empty entry would match every name.
        return std::ranges::any_of(words,
                                   [&](const std::string& word) { return lower.find(word) != std::string::npos; });
    }

    // Read when the service is created, so later checks reuse the list.
    std::vector<std::string> words = Read<std::vector<std::string>>(JsonFile("Data/BannedWords"));
};

}  // namespace

std::string CheckAvailableUserName(std::string_view name) {
    const int length = Unicode::Utf16Length(name);
    if (length < 5) return "Tên đăng ký phải có ít nhất 5 ký tự";
    if (length > 20) return "Tên đăng ký không nhiều hơn 20 ký tự";
    if (!std::ranges::all_of(Unicode::Decode(name), IsNameLetter)) return "Tên đăng ký không được chứa ký tự đặc biệt";
    // Spaces pass the letter test above, so the ends need their own; inner spaces are allowed.
    if (name.starts_with(' ') || name.ends_with(' '))
        return "Tên đăng ký không được chưa ký tự khoảng trống ở đầu hoặc cuối";
    if (Runtime::Current().Service<BannedWords>().OccurIn(name)) return "Tên đăng ký sử dụng từ ngữ không hợp lệ";
    return {};
}

std::string ValidateUserName(std::string_view name) {
    const int length = Unicode::Utf16Length(name);
    if (length < 6) return "Use 6 characters or more for username";
    if (length > 18) return "Use 18 characters or less for username";
    if (!std::ranges::all_of(Unicode::Decode(name), IsPlain)) return "Only letters, numbers (0-9) are allowed";
    return {};
}

std::string ValidatePassword(std::string_view password) {
    const int length = Unicode::Utf16Length(password);
    // Only the length counts; any character is accepted.
    if (length < 6) return "Use 6 characters or more for password";
    if (length > 18) return "Password max 18 character";
    return {};
}

}  // namespace Games::Scripts::Utils::Extension::StringUtils
