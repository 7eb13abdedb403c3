#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Scene/Component.h"

namespace Platform {

/// For `OnValidate`, of a list of slots that are filled or read by their place in it: refuses it unless it names each
/// `T` at or below `root` once. One left out would never be filled, and one named twice would lose what it showed
/// first.
template <class T>
void CheckNamesEachOnce(const std::vector<Ref<T>>& list, const SceneObject& root, const std::string& field) {
    for (auto named = list.begin(); named != list.end(); ++named)
        CheckReferred(std::find(list.begin(), named, *named) == named, field, (*named)->GetObject(), "is named twice");
    for (const Ref<T>& each : root.GetComponentsInChildren<T>(Inactive::Include))
        CheckReferred(std::ranges::count(list, each) > 0, field, each->GetObject(), "is not one of them");
}

}  // namespace Platform
