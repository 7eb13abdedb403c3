#pragma once

namespace Platform {
class TypeRegistry;
}

/// Registers the classes of the game-wide services that content can name.
void RegisterGlobalTypes(Platform::TypeRegistry& registry);
