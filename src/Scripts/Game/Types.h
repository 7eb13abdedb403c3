#pragma once

namespace Platform {
class TypeRegistry;
}

/// Registers the classes of the battle that content can name.
void RegisterGameTypes(Platform::TypeRegistry& registry);
