/*
 * Maps shader property names to fields of the material through pointers to members, so that one
 * lookup serves both reading and writing. Numbers and colours have separate lookups, and a
 * colour's name is therefore unknown to the number methods. The same names are declared as content
 * fields, and a new property has to be added both there and in its lookup.
 */
#include "Platform/Render/Material.h"

#include <stdexcept>
#include <string>

namespace Platform {
namespace {

[[noreturn]] void NoSuchProperty(std::string_view kind, std::string_view name) {
    throw std::invalid_argument("A material has no " + std::string(kind) + " \"" + std::string(name) + '"');
}

/// Null for a name that is not one of the numbers.
float Material::* FindFloat(std::string_view name) {
    if (name == "_Saturation") return &Material::saturation;
    if (name == "_HitEffectBlend") return &Material::hitEffectBlend;
    if (name == "_FadeAmount") return &Material::fadeAmount;
    return nullptr;
}

// Turns the null of `FindFloat` into an exception, so callers can apply the result at once;
// `HasFloat` asks `FindFloat` directly and does not throw.
float Material::* FloatProperty(std::string_view name) {
    if (float Material::* const property = FindFloat(name)) return property;
    NoSuchProperty("number", name);
}

Color Material::* ColorProperty(std::string_view name) {
    if (name == "_OverlayColor") return &Material::overlayColor;
    NoSuchProperty("colour", name);
}

}  // namespace

void Material::Declare(Fields& fields) {
    fields.Add("_Saturation", saturation);
    fields.Add("_HitEffectBlend", hitEffectBlend);
    fields.Add("_FadeAmount", fadeAmount);
    fields.Add("_OverlayColor", overlayColor);
}

bool Material::HasFloat(std::string_view name) { return FindFloat(name) != nullptr; }
void Material::SetFloat(std::string_view name, float value) { this->*FloatProperty(name) = value; }
float Material::GetFloat(std::string_view name) const { return this->*FloatProperty(name); }
void Material::SetColor(std::string_view name, Color value) { this->*ColorProperty(name) = value; }
Color Material::GetColor(std::string_view name) const { return this->*ColorProperty(name); }

}  // namespace Platform
