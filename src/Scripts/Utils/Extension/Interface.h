#pragma once

#include "Platform/Tween/Tween.h"
#include "Platform/UI/Controls.h"
#include "Platform/UI/Image.h"
#include "common/Prelude.h"

/// Shorthands for the elements of the interface.
namespace Games::Scripts::Utils::Extension::GameExtension {

void RotateTarget(Ref<RectTransform> rect, Ref<Transform> target, float speed);

/// These set the anchored position, or one coordinate of it.
void SetAnchor(Ref<Image> image, Vec2 position);
void ChangeAnchorX(Ref<RectTransform> rect, float x);
void ChangeAnchorY(Ref<RectTransform> rect, float y);
/// These set one coordinate of the size delta.
void ChangeSizeX(Ref<RectTransform> rect, float x);
void ChangeSizeY(Ref<RectTransform> rect, float y);
/// These set an edge's distance inwards from its anchor.
void SetLeft(Ref<RectTransform> rect, float left);
void SetRight(Ref<RectTransform> rect, float right);

inline void ChangeAlpha(Ref<Graphic> graphic, float alpha) { graphic->color.a = alpha; }
/// The one colour that a material has is its overlay.
inline void ChangeAlpha(Material& material, float alpha) { material.overlayColor.a = alpha; }

/// Shows the sprite, scaled so that its longer side is `viewSize` long.
void SetScaleByViewSize(Ref<Image> image, std::shared_ptr<const Sprite> sprite, float viewSize);
/// Pops the button up from nothing.
Sequence ShowButton(Ref<Button> button);

/// Puts the text on the system's clipboard.
void CopyString(const std::string& text);

/// Returns every child to the kit's pool, the last first.
void DeSpawnAllChild(Ref<RectTransform> rect);
/// Leaves exactly the first `count` children showing, cloning the template for those that are lacking.
void DetachAndReSpawnChild(Ref<RectTransform> rect, const Template& source, int count);

}  // namespace Games::Scripts::Utils::Extension::GameExtension
