#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// The class's name with its namespaces, as written in source.
std::string FullTypeName(const std::type_info& type);
/// The class's name alone.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace Platform
