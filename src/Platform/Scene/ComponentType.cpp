/*
 * Fills in the one record that `ComponentType::Of` keeps per class, drawing its index when that
 * class is first asked for.
 */
#include "Platform/Scene/ComponentType.h"

#include "Platform/Core/TypeName.h"

namespace Platform {
namespace {

size_t NextIndex() {
    static size_t count = 0;
    // Hands out the count before raising it, so the first three classes get 0, 1 and 2.
    return count++;
}

}  // namespace

ComponentType::ComponentType(const std::type_info& type, Component* (*create)(),
                             const std::type_info* (*missingSibling)(const SceneObject&), bool hasStart, bool hasUpdate,
                             bool hasLateUpdate)
    : name(SimpleTypeName(type)),
      index(NextIndex()),
      create(create),
      missingSibling(missingSibling),
      hasStart(hasStart),
      hasUpdate(hasUpdate),
      hasLateUpdate(hasLateUpdate) {}

}  // namespace Platform
