#pragma once

namespace Platform {
class TypeRegistry;
}

/// Registers the classes of the interface that content can name.
void RegisterUITypes(Platform::TypeRegistry& registry);
