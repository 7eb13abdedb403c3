#pragma once

namespace Platform {
class TypeRegistry;
}

/// Registers the classes of the utility kit that content can name.
void RegisterKitTypes(Platform::TypeRegistry& registry);
