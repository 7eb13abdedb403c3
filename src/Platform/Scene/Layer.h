#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

/// One bit per layer. Layers are named in the `TypeRegistry`; layer 0 is "Default".
using LayerMask = uint32_t;
inline constexpr int MaxLayers = 32;

/// The mask of the one named layer, or 0 when there is no such layer.
LayerMask MaskOf(std::string_view layerName);

}  // namespace Platform
