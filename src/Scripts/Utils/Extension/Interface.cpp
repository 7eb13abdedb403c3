#include "Scripts/Utils/Extension/Interface.h"

#include "Platform/Core/Clipboard.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Utils/Extension/SceneObjects.h"
#include "Scripts/Utils/ObjectPools/XqPool.h"
#include "common/UIAdaptation/RectTransformExtensions.h"

namespace Games::Scripts::Utils::Extension::GameExtension {

void RotateTarget(Ref<RectTransform> rect, Ref<Transform> target, float speed) {
    RotateTarget(rect->GetTransform(), target, speed);
}

void SetAnchor(Ref<Image> image, Vec2 position) { image->GetRectTransform().SetAnchoredPosition(position); }
void ChangeAnchorX(Ref<RectTransform> rect, float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); }
void ChangeAnchorY(Ref<RectTransform> rect, float y) { rect->SetAnchoredPosition({rect->AnchoredPosition().x, y}); }
void ChangeSizeX(Ref<RectTransform> rect, float x) { rect->SetSizeDelta({x, rect->SizeDelta().y}); }
void ChangeSizeY(Ref<RectTransform> rect, float y) { rect->SetSizeDelta({rect->SizeDelta().x, y}); }
void SetLeft(Ref<RectTransform> rect, float left) {
    Pellorin::Utilities::RectTransformExtensions::SetOffsetLeft(*rect, left);
}
void SetRight(Ref<RectTransform> rect, float right) {
    Pellorin::Utilities::RectTransformExtensions::SetOffsetRight(*rect, right);
}

void SetScaleByViewSize(Ref<Image> image, std::shared_ptr<const Sprite> sprite, float viewSize) {
    if (!sprite) throw MissingObjectError("SetScaleByViewSize needs a sprite");
    Show(image);
    image->GetTransform().SetLocalScale(viewSize / std::max(sprite->Size().x, sprite->Size().y));
    image->sprite = std::move(sprite);
    image->SetNativeSize();
}

Sequence ShowButton(Ref<Button> button) {
    Transform& transform = button->GetTransform();
    transform.SetLocalScale(0);
    return Tweens::NewSequence(transform)
        .Append(Tweens::Scale(transform, 1.15f, 0.2f))
        .Append(Tweens::Scale(transform, 1.f, 0.05f));
}

void CopyString(const std::string& text) { Clipboard::Get().SetText(text); }

void DeSpawnAllChild(Ref<RectTransform> rect) {
    const std::vector<Ref<SceneObject>> children = rect->GetTransform().ChildRefs();
    std::for_each(children.rbegin(), children.rend(), [](const auto& child) { ObjectPools::XqPool::DeSpawn(child); });
}

void DetachAndReSpawnChild(Ref<RectTransform> rect, const Template& source, int count) {
    const std::vector<Ref<SceneObject>> children = rect->GetTransform().ChildRefs();
    for (const Ref<SceneObject>& child : children) Hide(child);
    for (int i = 0; i < count; ++i)
        if (i < std::ssize(children)) Show(children[i]);
        else source.Instantiate({.parent = rect->GetTransform()});
}

}  // namespace Games::Scripts::Utils::Extension::GameExtension
