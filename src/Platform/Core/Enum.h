#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

// Member names of any `enum class` whose members count up from 0, taken from the compiler.

namespace Platform {
namespace Detail {

template <auto Member>
constexpr std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;  // "... [Member = Scope::NAME]", or "(Scope)7]" without a name
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class E, int Count = 0>
constexpr int MemberCount() {
    if constexpr (MemberName<static_cast<E>(Count)>().empty()) return Count;
    else return MemberCount<E, Count + 1>();
}

template <class E>
inline constexpr auto memberNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array<std::string_view, sizeof...(I)>{MemberName<static_cast<E>(I)>()...};
}(std::make_integer_sequence<int, MemberCount<E>()>{});

}  // namespace Detail

template <class E>
inline constexpr int EnumCount = Detail::MemberCount<E>();

template <class E>
constexpr std::span<const std::string_view> EnumNames() {
    return Detail::memberNames<E>;
}

/// Empty for a value that is not a member.
template <class E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<size_t>(value);
    return index < EnumNames<E>().size() ? EnumNames<E>()[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (size_t i = 0; i < EnumNames<E>().size(); ++i)
        if (EnumNames<E>()[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace Platform
