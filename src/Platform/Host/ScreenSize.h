#pragma once

#include <optional>
#include <string_view>

#include "Platform/Core/Math.h"

namespace Platform {

/// Reads "WxH", as command lines give it; nothing unless both lie between 16 and 8192.
std::optional<Vec2Int> ParseScreenSize(std::string_view text);

/// The largest rectangle of the proportions of `shape` that fits into `room`, centred, in whole pixels.
Rect FitInside(Vec2 shape, Vec2 room);

}  // namespace Platform
