/*
 * Turns a JSON object into one setter that can then be run on many objects. `Compile` walks the
 * node once, pairing the byte offset of each named field with the setter its codec makes. Unknown
 * and missing names are thrown there, before any target is written.
 */
#include "Platform/Assets/Fields.h"

#include <fmt/format.h>

#include "Platform/Assets/FieldError.h"

namespace Platform {

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(all, name, &Field::name);
    return found == all.end() ? nullptr : &*found;
}

Setter Fields::Compile(const void* sample, const JsonNode& node, const ObjectLookup& lookup,
                       std::string_view reserved) const {
    // Every object of a class has its fields at the same distances from its start as the sample has.
    std::vector<std::pair<ptrdiff_t, Setter>> setters;
    for (const auto& [name, value] : node.Members()) {
        if (!reserved.empty() && name == reserved) continue;
        const Field* field = Find(name);
        if (!field) value.Fail("there is no such field");
        // A field 24 bytes into the sample is stored as 24 and later added to the start of each
        // target. The setter keeps no pointer to the sample, so a record's codec can pass a local
        // one.
        const auto offset = static_cast<const std::byte*>(field->address) - static_cast<const std::byte*>(sample);
        setters.emplace_back(offset, field->compile(value, lookup));
    }
    for (const Field& field : all) {
        // An explicit null counts as missing too, but the loop above has compiled it first, so a
        // codec that refuses null complains before this does.
        if (!field.required || (node.Has(field.name) && !node[field.name].IsNull())) continue;
        FieldError missing(node.File(), node.Path(), fmt::format("\"{}\" is missing", field.name));
        missing.missingField = field.name;
        throw missing;
    }

    return [setters = std::move(setters)](void* target, CloneObjects objects) {
        for (const auto& [offset, set] : setters) set(static_cast<std::byte*>(target) + offset, objects);
    };
}

void CheckField(bool holds, std::string_view field, std::string_view reason) {
    if (!holds) throw FieldError("", std::string(field), std::string(reason));
}

}  // namespace Platform
