#pragma once

#include <string_view>

#include "common/Prelude.h"

/// Reaches a component's declared fields by name. Both throw when it has no such field of that type.
namespace YwReflection {

void* FindProp(Component& component, std::string_view name, const std::type_info& type);

template <class V>
V GetPropValue(Component& component, std::string_view name) {
    return *static_cast<V*>(FindProp(component, name, typeid(V)));
}

template <class V>
void SetPropValue(Component& component, std::string_view name, V value) {
    *static_cast<V*>(FindProp(component, name, typeid(V))) = std::move(value);
}

}  // namespace YwReflection
