#include "Platform/Core/TypeName.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace Platform {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    name = name.substr(0, name.find('<'));
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string WithArticle(const std::string& name) {
    const auto letter = [&](size_t at) { return at < name.size() ? name[at] : '\0'; };
    const auto among = [](std::string_view letters, char each) { return letters.find(each) != std::string_view::npos; };
    bool an = among("AEIOaeio", letter(0));
    // An initial that a capital follows is read out as a letter, as in "UIScaler" and "HTTPRequest".
    if (std::isupper(static_cast<unsigned char>(letter(1))) != 0) an = among("AEFHILMNORSX", letter(0));
    // "an Upgrade", "an Unlock", but "a User", "a Unit".
    else if (letter(0) == 'U') an = !among("aeiou", letter(1)) && !among("aeiou", letter(2));
    return (an ? "an " : "a ") + name;
}

}  // namespace Platform
