#pragma once

#include <string>
#include <vector>

#include "common/Prelude.h"

namespace Games::Scripts::Utils::Extension {

/// The name of a mesh and the objects that move it, for a renderer of the kit's user: the engine draws no meshes.
class SkinnedMesh : public Component {
public:
    void Declare(Fields& fields) override {
        fields.Add("mesh", mesh);
        fields.Add("bones", bones);
    }

    std::string mesh;
    std::vector<Ref<Transform>> bones;
};

/// Shorthands for scene objects.
namespace GameExtension {

inline void Show(Ref<SceneObject> object) { object->SetActive(true); }
inline void Hide(Ref<SceneObject> object) { object->SetActive(false); }
inline void Show(Ref<Component> component) { Show(component->GetObject()); }
inline void Hide(Ref<Component> component) { Hide(component->GetObject()); }

/// Puts it under the parent, on its origin, unturned and unscaled.
void Reset(Ref<Transform> transform, Ref<Transform> parent);
/// The mask's value is taken as the layer's number; throws when there are not that many layers.
void SetTransformLayer(Ref<Transform> transform, LayerMask layer, bool allChildren);

/// One frame's share of a turn about the vertical axis toward the target.
void RotateTarget(Ref<Transform> transform, Ref<Transform> target, float speed);
inline void LookAtDirection(Ref<Transform> transform, Vec2 direction) { transform->SetAngle(AngleOf(direction)); }

/// Takes the other's mesh, moved by the objects at or below `current` that are named as the other's bones are.
/// A bone without a namesake is left empty.
void UpdateMeshRenderer(SkinnedMesh& current, const SkinnedMesh& replacement);

/// The object as a `T`, or none.
template <class T, class From>
Ref<T> Cast(const Ref<From>& object) {
    return object.template As<T>();
}
template <class T, class From>
std::shared_ptr<T> Cast(const std::shared_ptr<From>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

}  // namespace GameExtension
}  // namespace Games::Scripts::Utils::Extension
