#pragma once

#include <cstddef>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Platform/Assets/Codec.h"

namespace Platform {

class SceneObject;

/// The fields that content may set on a component, a data asset or a plain record, listed in its `Declare`:
///
///     void Declare(Fields& fields) override {
///         Base::Declare(fields);
///         fields.Add("speed", speed);
///         fields.Require("view", view);
///     }
///
/// A field must be a direct or nested member of the declaring object. Content that names any other field is refused.
class Fields {
public:
    struct Field {
        std::string_view name;
        void* address;
        const std::type_info* type;
        Setter (*compile)(const JsonNode&, const ObjectLookup&);
        bool required;
        /// For a field that names an object of a scene: that object, or null.
        const SceneObject* (*referred)(const void*) = nullptr;
    };

    /// A field that keeps its default when the content leaves it out.
    template <class V>
    void Add(std::string_view name, V& field) {
        all.push_back({name, &field, &typeid(V), &CompileValue<V>, false});
        if constexpr (requires { &Codec<V>::Referred; }) all.back().referred = &Codec<V>::Referred;
    }

    /// A field that the content must give.
    template <class V>
    void Require(std::string_view name, V& field) {
        Add(name, field);
        all.back().required = true;
    }

    const std::vector<Field>& All() const { return all; }
    /// Null when there is no such field.
    const Field* Find(std::string_view name) const;

    /// A setter for whole objects of the class of `sample`, whose fields these are.
    /// The member `reserved` of `node` is the caller's to read.
    Setter Compile(const void* sample, const JsonNode& node, const ObjectLookup& lookup,
                   std::string_view reserved = {}) const;

private:
    std::vector<Field> all;
};

/// For `OnValidate`: refuses the content unless `holds`. The loader adds the file and the object.
void CheckField(bool holds, std::string_view field, std::string_view reason);

/// Any default-constructible record with a `Declare` can itself be a field.
template <class R>
    requires requires(R& record, Fields& fields) { record.Declare(fields); }
struct Codec<R> {
    static Setter Compile(const JsonNode& node, const ObjectLookup& lookup) {
        R sample{};
        Fields fields;
        sample.Declare(fields);
        return fields.Compile(&sample, node, lookup);
    }
};

}  // namespace Platform
