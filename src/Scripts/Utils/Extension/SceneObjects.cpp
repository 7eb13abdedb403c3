#include "Scripts/Utils/Extension/SceneObjects.h"

#include <fmt/format.h>

#include "Scripts/Utils/Extension/Geometry.h"

namespace Games::Scripts::Utils::Extension::GameExtension {
namespace {

Ref<Transform> FindNamed(SceneObject& object, const std::string& name) {
    if (object.Name() == name) return object;
    for (const Ref<SceneObject>& child : object.ChildRefs())
        if (const Ref<Transform> found = FindNamed(*child, name)) return found;
    return nullptr;
}

}  // namespace

void Reset(Ref<Transform> transform, Ref<Transform> parent) {
    transform->SetParent(parent);
    transform->SetLocalPosition(Vec3{0});
    transform->SetLocalRotation(NoRotation);
    transform->SetLocalScale(1);
}

void SetTransformLayer(Ref<Transform> transform, LayerMask layer, bool allChildren) {
    if (layer >= MaxLayers) throw std::out_of_range(fmt::format("There is no layer {}", layer));
    transform->GetObject().SetLayer(static_cast<int>(layer));
    if (!allChildren) return;
    for (const Ref<SceneObject>& child : transform->ChildRefs()) SetTransformLayer(child, layer, true);
}

void RotateTarget(Ref<Transform> transform, Ref<Transform> target, float speed) {
    const Quat facing = glm::normalize(GameUtils::ToRotationY(target->Position(), transform->Position()));
    transform->SetRotation(glm::slerp(transform->Rotation(), facing, Clamp01(Time::Delta() * speed)));
}

void UpdateMeshRenderer(SkinnedMesh& current, const SkinnedMesh& replacement) {
    std::vector<Ref<Transform>> bones;
    bones.reserve(replacement.bones.size());
    for (const Ref<Transform>& bone : replacement.bones)
        bones.push_back(bone ? FindNamed(current.GetObject(), bone->GetObject().Name()) : nullptr);
    current.mesh = replacement.mesh;
    current.bones = std::move(bones);
}

}  // namespace Games::Scripts::Utils::Extension::GameExtension
