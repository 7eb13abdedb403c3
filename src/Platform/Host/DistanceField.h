#pragma once

#include "Platform/Render/Bitmap.h"

namespace Platform {

/// Turns a shape, given by its alpha, into distances from its edge: 128 on the edge, 255 at `spread` pixels inside
/// and 0 as far outside. The shape needs a clear margin of `spread`.
void MakeDistanceField(Bitmap& bitmap, float spread);

}  // namespace Platform
