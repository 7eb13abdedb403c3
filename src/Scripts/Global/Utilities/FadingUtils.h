#pragma once

#include "Platform/Animation/SkeletonAnimation.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global::FadingUtils {

/// Lays white over the skeleton for a moment and fades it away, replacing a flash that is still running.
void SkeletonFading(SkeletonAnimation& skeleton);

}  // namespace Qorbel::Lumvark::Global::FadingUtils
