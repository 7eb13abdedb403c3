#pragma once

namespace Platform {
class TypeRegistry;
}

/// Registers the classes of the engine that content can name.
void RegisterPlatformTypes(Platform::TypeRegistry& registry);
