#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/Utils/Extension/GetRandom.h"
#include "common/Prelude.h"

namespace Games::Scripts::Utils::Extension {

/// An object that can copy itself, whatever its class.
template <class T>
class BaseClone {
public:
    virtual ~BaseClone() = default;
    virtual std::shared_ptr<T> GetClone() const = 0;
};

/// Copies, cuts and draws from lists. A range that leaves its list throws `std::out_of_range`.
namespace GameExtension {

inline void CheckRange(int start, int count, size_t size) {
    if (start < 0 || count < 0 || static_cast<size_t>(start) + count > size)
        throw std::out_of_range(fmt::format("A list of {} has no {} elements from index {}", size, count, start));
}

/// A new list, or array, of the same values.
template <std::ranges::range Items>
Items Clone(const Items& items) {
    return items;
}

/// A new list that shares the items.
template <class T>
std::vector<T> GetClone(const std::vector<T>& list) {
    return list;
}

/// A new list of copies.
template <class T>
    requires std::derived_from<T, BaseClone<T>>
std::vector<std::shared_ptr<T>> CloneClass(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> clones;
    for (const auto& item : list) clones.push_back(item->GetClone());
    return clones;
}

/// Appends `count` copies.
template <class T>
void SetCount(std::vector<T>& list, int count, const std::type_identity_t<T>& value = {}) {
    if (count > 0) list.insert(list.end(), count, value);
}

/// Removes the elements and returns them. A negative offset counts from the end.
template <class T>
std::vector<T> Splice(std::vector<T>& list, int offset, int count) {
    if (offset < 0) offset += static_cast<int>(list.size());
    CheckRange(offset, count, list.size());
    const auto first = list.begin() + offset, last = first + count;
    std::vector<T> removed(std::make_move_iterator(first), std::make_move_iterator(last));
    list.erase(first, last);
    return removed;
}

/// A copy of the last `count` elements, or of all when there are fewer.
template <class T>
std::vector<T> SpliceGetLast(const std::vector<T>& list, int count) {
    return std::vector<T>(list.end() - std::clamp<ptrdiff_t>(count, 0, std::ssize(list)), list.end());
}

/// A copy of the elements; none when the list ends before they do.
template <class T>
std::optional<std::vector<T>> Split(const std::vector<T>& list, int start, int length) {
    if (std::ssize(list) - start < length) return std::nullopt;
    CheckRange(start, length, list.size());
    return std::vector<T>(list.begin() + start, list.begin() + start + length);
}

/// `count` elements from distinct positions, in the order they were drawn.
template <class T>
std::vector<T> GetRandomUniqueElements(std::vector<T> list, int count) {
    CheckRange(0, count, list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, static_cast<int>(list.size()))]);
    list.erase(list.begin() + count, list.end());
    return list;
}

/// The same, but no more than the list holds; none for an empty list.
template <class T>
std::optional<std::vector<T>> GetRandomListWithoutDuplicate(const std::vector<T>& list, int count) {
    if (list.empty()) return std::nullopt;
    return GetRandomUniqueElements(list, std::min(count, static_cast<int>(list.size())));
}

/// An `enum class`.
template <class E>
concept ScopedEnum = std::is_enum_v<E> && !std::is_convertible_v<E, std::underlying_type_t<E>>;

namespace Detail {

/// Whether the compiler knows a name for the value: "[Value = Side::Left]", but "[Value = (Side)-7]".
template <auto Value>
constexpr bool IsDeclared() {
    const std::string_view text = __PRETTY_FUNCTION__;
    const char first = text[text.find_last_of(" :)") + 1];
    return first != '-' && (first < '0' || first > '9');
}

/// Where the compiler is asked for names: from -256 to 255, as far as the enumeration's type reaches. A type's lowest
/// value is never above 0 and its highest never below, so each keeps its value in the widest type of its sign, which
/// also holds for characters and `bool`.
template <class E, class Limits = std::numeric_limits<std::underlying_type_t<E>>>
inline constexpr intmax_t lowestNamed = std::max<intmax_t>(-256, Limits::min());
template <class E, class Limits = std::numeric_limits<std::underlying_type_t<E>>>
inline constexpr intmax_t highestNamed = static_cast<intmax_t>(std::min<uintmax_t>(255, Limits::max()));

template <class E, int... Offsets>
constexpr std::array<bool, sizeof...(Offsets)> Named(std::integer_sequence<int, Offsets...>) {
    return {IsDeclared<static_cast<E>(lowestNamed<E> + Offsets)>()...};
}

template <class E>
inline constexpr auto listed = DeclaredMembers(E{});

/// Whether the compiler names every listed value, wherever it lies.
template <class E, size_t... Indices>
constexpr bool ListsOnlyNamed(std::index_sequence<Indices...>) {
    return (IsDeclared<std::ranges::begin(listed<E>)[Indices]>() && ...);
}

template <class E>
constexpr auto Sorted(auto members) {
    std::ranges::sort(members);
    return members;
}

/// Each member once, nothing but members, and every member that the compiler names from -256 to 255.
template <class E>
constexpr bool ListsEachOnce() {
    if (!ListsOnlyNamed<E>(std::make_index_sequence<std::ranges::size(listed<E>)>{})) return false;
    const auto members = Sorted<E>(listed<E>);
    if (std::ranges::adjacent_find(members) != members.end()) return false;
    constexpr auto named = Named<E>(std::make_integer_sequence<int, highestNamed<E> - lowestNamed<E> + 1>{});
    for (size_t offset = 0; offset < named.size(); ++offset) {
        const E value = static_cast<E>(lowestNamed<E> + static_cast<intmax_t>(offset));
        if (named[offset] && std::ranges::find(members, value) == members.end()) return false;
    }
    return true;
}

}  // namespace Detail

/// A scoped enumeration that lists its members, since no compiler can: beside it, a `constexpr` function
/// `DeclaredMembers` that takes one of them and gives an array of all of them, each once.
///
///     enum class Side { Left, Middle, Right };
///     constexpr auto DeclaredMembers(Side) { return std::array{Side::Left, Side::Middle, Side::Right}; }
///
/// A list that names a value the enumeration does not declare, or that leaves out a member from -256 to 255, does not
/// count. A member beyond those that it leaves out cannot be seen, and is never drawn.
template <class E>
concept ListedEnum = ScopedEnum<E> && requires {
    { DeclaredMembers(E{}) } -> std::ranges::random_access_range;
    requires std::same_as<std::ranges::range_value_t<decltype(DeclaredMembers(E{}))>, E>;
} && Detail::ListsEachOnce<E>();

/// The members of an enumeration that lists them, in order of value.
template <ListedEnum E>
inline constexpr auto EnumValues = Detail::Sorted<E>(DeclaredMembers(E{}));

/// Any member but the excluded ones. Throws when every member is excluded.
template <ListedEnum E>
E GetRandomEnumValue(const std::vector<E>& excluded = {}) {
    std::vector<E> allowed;
    for (const E value : EnumValues<E>)
        if (std::ranges::count(excluded, value) == 0) allowed.push_back(value);
    return GetRandom(allowed);
}
template <ListedEnum E>
E GetRandomEnumValue(E excluded) {
    return GetRandomEnumValue(std::vector{excluded});
}

/// Draws from the game's seeded source.
template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    list = GetRandomUniqueElements(std::move(list), count);
}

/// The generator of the other `Shuffle`, which differs from run to run.
struct Rng {
    std::mt19937 engine{std::random_device{}()};
};

/// For anything else that can be indexed.
template <std::ranges::random_access_range Items>
void Shuffle(Items&& items) {
    std::mt19937& engine = Runtime::Current().Service<Rng>().engine;
    for (size_t n = std::size(items); n > 1; --n)
        std::swap(items[std::uniform_int_distribution<size_t>(0, n - 1)(engine)], items[n - 1]);
}

}  // namespace GameExtension
}  // namespace Games::Scripts::Utils::Extension
