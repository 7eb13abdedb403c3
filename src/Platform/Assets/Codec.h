#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Assets/Json.h"
#include "Platform/Core/Enum.h"
#include "Platform/Core/Math.h"

// How a field's value is read from content. Text is parsed once into a setter, which then fills any number of clones.

namespace Platform {

class SceneObject;

/// The objects of the clone being filled, in the template's order.
using CloneObjects = std::span<SceneObject* const>;
using Setter = std::function<void(void* field, CloneObjects objects)>;
/// An object that a template's path leads to: its position in `CloneObjects`, and what a message about it adds to name
/// the files it was taken from ("" or " (from …)").
struct ObjectInScope {
    size_t index;
    std::string origin;
};
/// Turns a path written in a template into the object. Empty outside templates.
using ObjectLookup = std::function<ObjectInScope(const JsonNode& path)>;

/// Specialise with `static V Read(const JsonNode&)` for a plain value, or with
/// `static Setter Compile(const JsonNode&, const ObjectLookup&)` for one that may refer to objects of its template.
template <class V>
struct Codec;

template <class V>
concept PlainValue = requires(const JsonNode& node) { Codec<V>::Read(node); };

template <class V>
Setter CompileValue(const JsonNode& node, const ObjectLookup& lookup) {
    if constexpr (PlainValue<V>)
        return [value = Codec<V>::Read(node)](void* field, CloneObjects) { *static_cast<V*>(field) = value; };
    else return Codec<V>::Compile(node, lookup);
}

/// Reads a value that stands outside any template.
template <class V>
V Read(const JsonNode& node) {
    if constexpr (PlainValue<V>) {
        return Codec<V>::Read(node);
    } else {
        V value{};
        Codec<V>::Compile(node, {})(&value, {});
        return value;
    }
}

// Vectors are lists (a `Vec3` may leave z out). A colour is "#rrggbb", "#rrggbbaa" or a list of three or four
// numbers, and a rectangle is [x, y, width, height].
// clang-format off
template <> struct Codec<bool> { static bool Read(const JsonNode& node) { return node.AsBool(); } };
template <> struct Codec<int> { static int Read(const JsonNode& node) { return node.AsInt(); } };
template <> struct Codec<float> { static float Read(const JsonNode& node) { return node.AsFloat(); } };
template <> struct Codec<std::string> { static std::string Read(const JsonNode& node) { return node.AsText(); } };
template <> struct Codec<Vec2> { static Vec2 Read(const JsonNode& node); };
template <> struct Codec<Vec2Int> { static Vec2Int Read(const JsonNode& node); };
template <> struct Codec<Vec3> { static Vec3 Read(const JsonNode& node); };
template <> struct Codec<Color> { static Color Read(const JsonNode& node); };
template <> struct Codec<Rect> { static Rect Read(const JsonNode& node); };
// clang-format on

/// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view text);

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static E Read(const JsonNode& node) { return static_cast<E>(node.AsOneOf(EnumNames<E>())); }
};

template <class V>
struct Codec<std::vector<V>> {
    static Setter Compile(const JsonNode& node, const ObjectLookup& lookup) {
        std::vector<Setter> setters;
        // The code walks its lists whole, so a gap in one is a mistake.
        for (const JsonNode& item : node.Items()) {
            if (item.IsNull()) item.Fail("a list cannot hold null");
            setters.push_back(CompileValue<V>(item, lookup));
        }
        return [setters = std::move(setters)](void* field, CloneObjects objects) {
            auto& list = *static_cast<std::vector<V>*>(field);
            list.clear();
            list.reserve(setters.size());
            for (const Setter& set : setters) set(&list.emplace_back(), objects);
        };
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static Setter Compile(const JsonNode& node, const ObjectLookup& lookup) {
        return [set = CompileValue<V>(node, lookup)](void* field, CloneObjects objects) {
            set(&static_cast<std::optional<V>*>(field)->emplace(), objects);
        };
    }
};

template <class V, class Less>
struct Codec<std::map<std::string, V, Less>> {
    static std::map<std::string, V, Less> Read(const JsonNode& node) {
        std::map<std::string, V, Less> map;
        for (const auto& [key, member] : node.Members()) map.emplace(key, Platform::Read<V>(member));
        return map;
    }
};

}  // namespace Platform
