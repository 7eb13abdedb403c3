#pragma once

#include "Platform/Render/Renderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "common/Prelude.h"

namespace Qorbel::Lumvark::Global::Utilities {

// Each flash lasts 100 ms. `holder` is the caller's note of the running flash, which a new one replaces.

Task<> TakeRed(Ref<SpriteRenderer> renderer, CancellationSource& holder);
Task<> TakeWhite(Ref<MeshRenderer> renderer, CancellationSource& holder);
Task<> TakeWhite(Ref<SpriteRenderer> renderer, CancellationSource& holder);

}  // namespace Qorbel::Lumvark::Global::Utilities
