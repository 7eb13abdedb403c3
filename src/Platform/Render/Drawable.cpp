/*
 * Enters enabled drawables into the list that frames are built from.
 */
#include "Platform/Render/Drawable.h"

#include "Platform/Render/Graphics.h"

namespace Platform {

void Drawable::OnEnable() { Graphics::Get().drawables.PushBack(*this); }

}  // namespace Platform
