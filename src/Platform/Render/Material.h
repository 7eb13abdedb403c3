#pragma once

#include <string_view>

#include "Platform/Assets/Fields.h"
#include "Platform/Core/Math.h"

namespace Platform {

/// The named shader properties of one renderer or image. It is a small value, so each has its own, and differing
/// materials still share a draw call.
struct Material {
    /// "_Saturation": above 0 makes colours stronger; towards -1 bleaches them to white.
    float saturation = 0;
    /// "_HitEffectBlend": 1 turns the silhouette white.
    float hitEffectBlend = 0;
    /// "_FadeAmount": dissolves the picture, from whole at 0 or less to gone at 1.
    float fadeAmount = 0;
    /// "_OverlayColor": painted over the silhouette as strongly as its alpha says.
    Color overlayColor{1, 1, 1, 0};

    void Declare(Fields& fields);

    static bool HasFloat(std::string_view name);
    /// These throw for a name the shader does not have.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;
};

}  // namespace Platform
