#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// The class's name with its namespaces, as written in source.
std::string FullTypeName(const std::type_info& type);
/// The class's name alone.
std::string SimpleTypeName(const std::type_info& type);
/// A name as a message writes it after "a" or "an", by how it is read out: "an AudioClip", "a UIScaler".
std::string WithArticle(const std::string& name);

}  // namespace Platform
