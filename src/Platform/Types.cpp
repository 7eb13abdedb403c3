/*
 * Hands the engine's component classes to the type registry in one call, grouped by area: sound,
 * rendering, physics, animation and UI.
 */
#include "Platform/Types.h"

#include "Platform/Animation/ClipPlayer.h"
#include "Platform/Animation/SkeletonAnimation.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/SkeletonRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TextRenderer.h"
#include "Platform/Render/TrailRenderer.h"
#include "Platform/Scene/TypeRegistry.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Controls.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/SkeletonGraphic.h"
#include "Platform/UI/Text.h"

void RegisterPlatformTypes(Platform::TypeRegistry& registry) {
    using namespace Platform;
    registry.Add<AudioSource>();
    registry.Add<Camera, SpriteRenderer, SkeletonRenderer, TextRenderer, ParticleSystem, LineRenderer, TrailRenderer>();
    registry.Add<CircleCollider, BoxCollider>();
    registry.Add<SkeletonAnimation, ClipPlayer>();
    registry.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, RowLayout, ColumnLayout, GridLayout>();
    // `Graphic` and `Control` are absent: each has a pure virtual function, so no object of
    // exactly that class can be made. A subclass is not picked up through its base but has to be
    // listed by its own name.
    registry.Add<Image, RawImage, Text, SkeletonGraphic, Button, Toggle>();
}
